/*
 * Turns the JSON params of a screen into typed answer keys and tests whether those keys make
 * sense. Each public read goes through field(), most of them through array() as well, and each
 * number of a key through integer(); any of these steps can record a problem, after which further
 * reads give nothing. The free functions then take the values already read, together with the
 * field's name, so that their messages can point at the bad entry. The reader holds only a
 * reference to the params, which must outlive it.
 */
#include "Codes/lessons/KeyReader.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <set>

#include "runtime/content/JsonLines.h"

namespace tadpole {

namespace {

// Adds a plain "s" to the last word given, so what follows the counted noun is appended by the
// caller: plural(3, "list") + " of integers".
std::string plural(std::size_t n, const std::string& what) {
    return std::to_string(n) + " " + what + (n == 1 ? "" : "s");
}

// What a wrong value is, to be read next to what was expected.
std::string found(const nlohmann::json& value) {
    // An array is described by its length alone, since a wrong length is the usual reason for it
    // to end up here and its contents could be long.
    if (value.is_array())
        return "has " + std::to_string(value.size()) + (value.size() == 1 ? " entry" : " entries");
    std::string text = value.dump();
    // Keeps the message to one short line: a dump of 41 bytes or more is cut to 37, and the three
    // dots bring it back to 40.
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    return "is " + text;
}

}  // namespace

// The field name goes through pointerToken because it is free text; the indices added by the
// overloads below are digits, which need no escaping in a JSON pointer.
std::string KeyReader::pointer(const std::string& field) {
    return "/params/" + rt::pointerToken(field);
}

std::string KeyReader::pointer(const std::string& field, std::size_t i) {
    return pointer(field) + "/" + std::to_string(i);
}

std::string KeyReader::pointer(const std::string& field, std::size_t i, std::size_t j) {
    return pointer(field, i) + "/" + std::to_string(j);
}

void KeyReader::fail(const std::string& what) {
    // Later problems are dropped, as they are often only consequences of the first. An empty text
    // would record nothing, because ok() judges by problem_ being empty.
    if (problem_.empty()) problem_ = what;
}

// Keeps the order of first asking; the lists are short enough for a linear search.
void KeyReader::asks(const std::string& field) {
    if (std::find(asked_.begin(), asked_.end(), field) == asked_.end()) asked_.push_back(field);
}

const nlohmann::json* KeyReader::field(const std::string& name, const std::string& form) {
    // Comes before the ok() test on purpose, so that a field is listed even when an earlier
    // problem stops it from being read. Moved below it, fieldsAsked() would lose the fields that
    // follow a bad one.
    asks(name);
    if (!ok()) return nullptr;
    // The lookup at the end uses operator[] on a const json, which must not be given an absent
    // key, so presence is settled here. A field that is present but null passes and is refused
    // later by the test of its form.
    if (!params_.is_object() || !params_.contains(name)) {
        fail(pointer(name) + " is missing, the screen needs " + form);
        return nullptr;
    }
    return &params_[name];
}

const nlohmann::json* KeyReader::array(const std::string& name, std::size_t n,
                                       const std::string& form) {
    const auto* a = field(name, form);
    // The length must match exactly. With n = 4 and three values the line reads "/params/answer
    // has 3 entries, the screen needs an array of 4 integers". A null from field() already has its
    // problem recorded and is passed on as it is.
    if (a && (!a->is_array() || a->size() != n)) {
        fail(pointer(name) + " " + found(*a) + ", the screen needs " + form);
        return nullptr;
    }
    return a;
}

std::optional<int> KeyReader::integer(const nlohmann::json& value, const std::string& where) {
    // Bounded so that index arithmetic on a key entry can never overflow. An
    // unsigned value of 2^63 or more would read as a negative long long.
    const bool huge = value.is_number_unsigned() && value.get<std::uint64_t>() > 1000000;
    // The type test has to come first: get<long long>() throws on a text or a list, and the short
    // circuit keeps it from being reached. Both limits are allowed, so 1000000 passes and 1000001
    // does not. A number written as 3.0 is a float in JSON terms and is refused.
    if (!value.is_number_integer() || huge || value.get<long long>() < -1000000 ||
        value.get<long long>() > 1000000) {
        // The words "within a million" appear only for an integer out of range; for another type
        // they would hide the real mistake.
        fail(where + " " + found(value) + ", the screen needs an integer" +
             (value.is_number_integer() ? " within a million" : ""));
        return std::nullopt;
    }
    return value.get<int>();
}

// All or nothing: one bad entry discards the whole key. With n = 0 an empty array is right and
// gives an empty vector, which is not the same as nullopt.
std::optional<std::vector<int>> KeyReader::ints(const std::string& name, std::size_t n) {
    const auto* a = array(name, n, "an array of " + plural(n, "integer"));
    if (!a) return std::nullopt;
    std::vector<int> key;
    for (std::size_t i = 0; i < n; ++i) {
        auto v = integer((*a)[i], pointer(name, i));
        if (!v) return std::nullopt;
        key.push_back(*v);
    }
    return key;
}

std::optional<std::vector<std::vector<int>>> KeyReader::intLists(const std::string& name,
                                                                 std::size_t n) {
    const auto* a = array(name, n, "an array of " + plural(n, "list") + " of integers");
    if (!a) return std::nullopt;
    std::vector<std::vector<int>> lists;
    for (std::size_t i = 0; i < n; ++i) {
        const auto& list = (*a)[i];
        // Only the outer length is fixed. An inner list may be empty, which listsMeetable() takes
        // as a slot that asks nothing.
        if (!list.is_array()) {
            fail(pointer(name, i) + " must be a list of integers");
            return std::nullopt;
        }
        std::vector<int> entries;
        for (std::size_t j = 0; j < list.size(); ++j) {
            auto v = integer(list[j], pointer(name, i, j));
            if (!v) return std::nullopt;
            entries.push_back(*v);
        }
        lists.push_back(std::move(entries));
    }
    return lists;
}

std::optional<std::vector<std::vector<int>>> KeyReader::alternatives(const std::string& name,
                                                                     std::size_t n) {
    const std::string form = "an array of keys, each " + plural(n, "integer");
    const auto* a = field(name, form);
    if (!a) return std::nullopt;
    // array() does not fit here because the number of keys is open. An empty list is refused, as
    // it would leave no key to meet.
    if (!a->is_array() || a->empty()) {
        fail(pointer(name) + " " + found(*a) + ", the screen needs " + form);
        return std::nullopt;
    }
    std::vector<std::vector<int>> keys;
    for (std::size_t i = 0; i < a->size(); ++i) {
        const auto& k = (*a)[i];
        // Each key must have the full length. A flat [1, 2] given for n = 2 is caught at its first
        // entry: "/params/alternatives/0 must be 2 integers".
        if (!k.is_array() || k.size() != n) {
            fail(pointer(name, i) + " must be " + plural(n, "integer"));
            return std::nullopt;
        }
        std::vector<int> key;
        for (std::size_t j = 0; j < n; ++j) {
            auto v = integer(k[j], pointer(name, i, j));
            if (!v) return std::nullopt;
            key.push_back(*v);
        }
        keys.push_back(std::move(key));
    }
    return keys;
}

std::optional<std::vector<std::string>> KeyReader::texts(const std::string& name, std::size_t n) {
    const auto* a = array(name, n, "an array of " + plural(n, "text"));
    if (!a) return std::nullopt;
    std::vector<std::string> out;
    for (std::size_t i = 0; i < n; ++i) {
        const auto& e = (*a)[i];
        // Unsigned is tested before integer because is_number_integer() is true for both, and a
        // value of 2^63 or more would turn negative as a long long. So 4 becomes "4" and -3
        // becomes "-3", while 4.0 and true are refused.
        if (e.is_string())
            out.push_back(e.get<std::string>());
        else if (e.is_number_unsigned())
            out.push_back(std::to_string(e.get<std::uint64_t>()));
        else if (e.is_number_integer())
            out.push_back(std::to_string(e.get<long long>()));
        else {
            fail(pointer(name, i) + " is not a text or a whole number");
            return std::nullopt;
        }
    }
    return out;
}

// The upper limit is the million set by integer(). With least = 1 a value of 0 gives "/params/ans
// is 0, less than 1" for the field "ans".
std::optional<int> KeyReader::count(const std::string& name, int least) {
    const auto* v = field(name, "an integer of at least " + std::to_string(least));
    if (!v) return std::nullopt;
    auto n = integer(*v, pointer(name));
    if (n && *n < least) {
        fail(pointer(name) + " is " + std::to_string(*n) + ", less than " + std::to_string(least));
        return std::nullopt;
    }
    return n;
}

// Both ends belong to the range, and an empty key passes. For the range 1..5 the key [3, 2, 4, 6]
// fails at entry 3. The result speaks of this key alone, while fail() may still hold an older
// problem.
bool entriesWithin(KeyReader& keys, const std::string& field, const std::vector<int>& key,
                   int lowest, int highest, const std::string& what) {
    for (std::size_t i = 0; i < key.size(); ++i)
        if (key[i] < lowest || key[i] > highest) {
            keys.fail(KeyReader::pointer(field, i) + " is " + std::to_string(key[i]) + ", not " +
                      what + " " + std::to_string(lowest) + ".." + std::to_string(highest));
            return false;
        }
    return true;
}

// There is no lower test, since a negative entry means an unjudged slot. With highest = 3, the key
// [0, -2, 4] fails at entry 2.
bool indicesOrUnjudged(KeyReader& keys, const std::string& field, const std::vector<int>& key,
                       int highest, const std::string& what) {
    for (std::size_t i = 0; i < key.size(); ++i)
        if (key[i] > highest) {
            keys.fail(KeyReader::pointer(field, i) + " is " + std::to_string(key[i]) + ", not " +
                      what + " 0.." + std::to_string(highest) + " or negative");
            return false;
        }
    return true;
}

bool entriesOneOf(KeyReader& keys, const std::string& field, const std::vector<int>& key,
                  const std::vector<int>& allowed, const std::string& what) {
    for (std::size_t i = 0; i < key.size(); ++i)
        if (std::find(allowed.begin(), allowed.end(), key[i]) == allowed.end()) {
            // Built only on failure, to spell out the choices: allowed values 1 and 3 read "1 or
            // 3".
            std::string choices;
            for (int a : allowed) choices += (choices.empty() ? "" : " or ") + std::to_string(a);
            keys.fail(KeyReader::pointer(field, i) + " is " + std::to_string(key[i]) + ", not " +
                      what + " " + choices);
            return false;
        }
    return true;
}

// Expects piece numbers that have been range-checked already: a number that no piece has would
// look like a free piece here.
bool listsMeetable(KeyReader& keys, const std::string& field,
                   const std::vector<std::vector<int>>& lists) {
    // Slots take pieces one by one, moving earlier slots to another piece of
    // their list where that frees one (augmenting paths; the keys are small).
    std::map<int, std::size_t> slotOf;  // piece -> the slot it is given to
    // Tries to give the slot a piece and reports whether it could. It is a std::function because
    // it calls itself. In [[0, 2], [0, 2]] slot 0 takes piece 0; slot 1 wants it too, so slot 0 is
    // asked to move, takes 2, and slot 1 gets 0.
    std::function<bool(std::size_t, std::set<int>&)> place = [&](std::size_t slot,
                                                                 std::set<int>& tried) {
        for (int piece : lists[slot]) {
            // Each piece is looked at once per search. Without this, two slots that both want the
            // same piece would ask each other to move without end.
            if (!tried.insert(piece).second) continue;
            auto it = slotOf.find(piece);
            if (it == slotOf.end() || place(it->second, tried)) {
                // When the piece had a holder, that slot has just been entered under another
                // piece, so overwriting the entry leaves no slot without one.
                slotOf[piece] = slot;
                return true;
            }
        }
        return false;
    };
    for (std::size_t i = 0; i < lists.size(); ++i) {
        // Starts empty for each slot, because a piece that could not be freed for one slot says
        // nothing about the next search. With [[0], [0]] slot 1 finds piece 0 held by a slot that
        // has no other choice, and the key fails there.
        std::set<int> tried;
        if (!lists[i].empty() && !place(i, tried)) {
            keys.fail(KeyReader::pointer(field, i) +
                      " can never be met: every piece it names is needed on another slot");
            return false;
        }
    }
    return true;
}

bool typesSuffice(KeyReader& keys, const std::string& field, const std::vector<int>& key,
                  const std::vector<int>& types) {
    std::map<int, int> asked;
    for (std::size_t i = 0; i < key.size(); ++i) {
        if (key[i] < 0) continue;
        const auto have = std::count(types.begin(), types.end(), key[i]);
        // Counts the request first and then compares. With types [0, 1, 1, 0, 1] the key [1, 0, 1,
        // 0, 1] passes, using three pieces of type 1 and two of type 0; [1, 0, 1, 1, 1] fails at
        // entry 4, the fourth request for type 1.
        if (++asked[key[i]] > have) {
            keys.fail(KeyReader::pointer(field, i) + " asks for a piece of type " +
                      std::to_string(key[i]) + ", and only " + std::to_string(have) +
                      (have == 1 ? " piece has" : " pieces have") + " it: it can never be met");
            return false;
        }
    }
    return true;
}

bool labelsCarried(KeyReader& keys, const std::string& field, const std::vector<std::string>& key,
                   const std::vector<std::string>& labels) {
    // Compares texts exactly, so "03" does not match a card "3". A number in the params has
    // already become its text in texts(). With cards "2" to "5" the key "3" passes and "6" fails.
    for (std::size_t i = 0; i < key.size(); ++i)
        if (!key[i].empty() && std::find(labels.begin(), labels.end(), key[i]) == labels.end()) {
            keys.fail(KeyReader::pointer(field, i) + " is \"" + key[i] +
                      "\", which no card carries: it can never be met");
            return false;
        }
    return true;
}

bool partnersSound(KeyReader& keys, const std::string& field, const std::vector<int>& key,
                   int lowestSpecial, bool unpaired) {
    const int n = static_cast<int>(key.size());
    auto at = [&](int i) { return key[static_cast<std::size_t>(i)]; };
    auto where = [&](int i) { return KeyReader::pointer(field, static_cast<std::size_t>(i)); };
    // This pass must finish before the next one starts: the second uses entries as indices, and an
    // entry further on that was not yet checked could point outside the key.
    for (int i = 0; i < n; ++i)
        if (at(i) >= n || at(i) < lowestSpecial) {
            keys.fail(where(i) + " is " + std::to_string(at(i)) + ", not an element index 0.." +
                      std::to_string(n - 1) +
                      (at(i) < 0 ? " or " + std::to_string(lowestSpecial) + "..-1" : ""));
            return false;
        }
    for (int i = 0; i < n; ++i) {
        const int j = at(i);
        if (j < 0) continue;
        // Needs its own test, because an element that names itself would pass the symmetry test
        // below: its partner's entry does name it back.
        if (j == i) {
            keys.fail(where(i) + " links the element to itself");
            return false;
        }
        const int back = at(j);
        // A partner that is not judged (-1) is accepted, so [1, -1] passes. With unpaired set, [1,
        // -2] fails, since element 1 claims to have no partner while element 0 names it. [1, 2, 1]
        // fails at entry 0: it names 1, and 1 names 2.
        if ((back >= 0 && back != i) || (unpaired && back == -2)) {
            keys.fail(where(i) + " is " + std::to_string(j) + " but " + where(j) + " is " +
                      std::to_string(back) + " (the key must be symmetric)");
            return false;
        }
    }
    return true;
}

}  // namespace tadpole
