// What an SVG art may hold: the same document saved in any encoding is read
// alike, and a document that would cost the decoder without bound is refused
// with one line, before librsvg sees it.
#include <cairo.h>
#include <glib.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/art/ArtLibrary.h"
#include "runtime/art/SvgScreening.h"
#include "runtime/core/Runtime.h"

namespace {

// Most documents here share this opening tag. It declares the xlink prefix that embedded() and the
// <use> cases write, and a width and height, since an SVG that declares no size is refused for
// that alone.
const std::string kSvgOpen =
    "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' "
    "width='20' height='20'>";
const std::string kSquare = "<rect width='20' height='20' fill='#00f'/>";

std::string svg(const std::string& body) { return kSvgOpen + body + "</svg>"; }

// ASCII text in a wide encoding.
std::string wide(const std::string& ascii, int width, bool bigEndian, bool mark) {
    std::string out;
    auto put = [&](unsigned c) {
        for (int i = 0; i < width; ++i) {
            // Big-endian puts the highest byte first. For 0xFEFF at width 2 the shifts are 8 then
            // 0, giving FE FF; little-endian gives FF FE.
            const int shift = 8 * (bigEndian ? width - 1 - i : i);
            out += static_cast<char>((c >> shift) & 0xFF);
        }
    };
    if (mark) put(0xFEFF);
    for (unsigned char c : ascii) put(c);
    return out;
}

// Each entity from a1 to a11 is ten references to the one before, so &a11; stands for 10^11 copies
// of "lol" in a document of about a kilobyte. The declaration goes in front because XML allows it
// only at the very start; "" leaves it out.
std::string entityBomb(const std::string& declaration) {
    std::string doc = declaration + "<!DOCTYPE svg [<!ENTITY a0 'lol'>";
    for (int i = 1; i < 12; ++i) {
        doc += "<!ENTITY a" + std::to_string(i) + " '";
        for (int j = 0; j < 10; ++j) doc += "&a" + std::to_string(i - 1) + ";";
        doc += "'>";
    }
    return doc + "]>" + svg("<text>&a11;</text>");
}

std::string repeated(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

std::string base64(const std::string& bytes) {
    // GLib allocates the result, so it is copied into a string and then released with g_free.
    gchar* b = g_base64_encode(reinterpret_cast<const guchar*>(bytes.data()), bytes.size());
    std::string out(b);
    g_free(b);
    return out;
}

// Only a 1x1 surface is ever drawn, so a case can claim 100000x100000 pixels without the memory
// for them. Width and height are big-endian numbers at bytes 16 and 20 of a PNG, after the 8-byte
// signature and the header chunk's length and type.
std::string png(int width, int height) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    std::string out;
    // cairo may hand over the file in several pieces, so the callback appends. It is a plain
    // function pointer and can capture nothing, so the string reaches it through the closure
    // argument.
    cairo_surface_write_to_png_stream(
        s,
        [](void* closure, const unsigned char* data, unsigned int length) {
            static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
            return CAIRO_STATUS_SUCCESS;
        },
        &out);
    cairo_surface_destroy(s);
    // The header claims what it is told to (the image data stays 1x1).
    for (auto [at, v] : {std::pair{16, width}, std::pair{20, height}})
        for (int i = 0; i < 4; ++i) out[at + i] = static_cast<char>((v >> (8 * (3 - i))) & 0xFF);
    return out;
}

std::string embedded(const std::string& mediaType, const std::string& bytes) {
    return "<image width='20' height='20' xlink:href='data:" + mediaType + ";base64," +
           base64(bytes) + "'/>";
}

class SvgScreening : public ::testing::Test {
  protected:
    // The destructor's body runs before the members are destroyed, so the current runtime is unset
    // while this one still exists.
    rt::Runtime runtime;
    SvgScreening() { rt::setCurrentRuntime(&runtime); }
    ~SvgScreening() override { rt::setCurrentRuntime(nullptr); }

    // The one trace line decoding the art writes, or "" when it is drawn.
    std::string decode(const std::string& bytes) {
        // One test decodes many documents on the same runtime; without this, lines left by an
        // earlier one would be counted below.
        runtime.trace.clear();
        runtime.art->forgetDecoded();
        auto art =
            std::dynamic_pointer_cast<const rt::DrawableArt>(runtime.art->fromSvgText(bytes, "a"));
        // A failed cast and an empty image both count as not drawn. The trace is read only after
        // raster(1), so what drawing writes is included. An image with trace lines gives "drawn,
        // but", which fails a comparison with "" just as a refusal does.
        if (art && art->raster(1).image) return runtime.trace.lines().empty() ? "" : "drawn, but";
        return runtime.trace.lines().size() == 1 ? runtime.trace.lines()[0] : "no single line";
    }
};

TEST_F(SvgScreening, TheSameDrawingInAnyEncodingIsDrawn) {
    // The declaration names UTF-16 but no byte order, so the same text serves both orders below,
    // with and without a mark. Without one, only the bytes tell the order: "<" is 3C 00 or 00 3C.
    const std::string doc = "<?xml version='1.0' encoding='UTF-16'?>" + svg(kSquare);
    const std::string plain = "<?xml version='1.0' encoding='UTF-8'?>" + svg(kSquare);
    const std::string latin1 =
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" + svg(kSquare + "<title>caf\xE9</title>");
    const std::string drawings[] = {
        plain,
        "\xEF\xBB\xBF" + plain,
        wide(doc, 2, false, true),
        wide(doc, 2, true, true),
        wide(doc, 2, false, false),
        wide(doc, 2, true, false),
        wide("<?xml version='1.0' encoding='UTF-32'?>" + svg(kSquare), 4, false, true),
        latin1,
        svg(kSquare + embedded("image/png", png(64, 64))),
    };
    for (const auto& d : drawings) EXPECT_EQ(decode(d), "") << d.substr(0, 60);
    // Read as it was saved: the e acute is one character of UTF-8.
    EXPECT_NE(rt::screenSvg(latin1).utf8.find("caf\xC3\xA9"), std::string::npos);
}

TEST_F(SvgScreening, ADocumentThatWouldCostWithoutBoundIsRefusedWithOneLine) {
    // &#88; is the letter X, so this is the XInclude namespace only once character references are
    // resolved; a search of the raw text would not find it. Cases below write the first a of
    // "data:" as &#97; and as the CSS escape \61, to the same effect.
    const std::string xi = "http://www.w3.org/2001/&#88;Include";
    // Each group clones the one before it twice, so c19 draws 2^19 = 524,288 squares from about
    // sixty elements. Only a count that follows the clones passes 50000.
    std::string chain = "<defs><g id='c0'>" + kSquare + "</g>";
    for (int i = 1; i < 20; ++i)
        chain += "<g id='c" + std::to_string(i) + "'><use xlink:href='#c" + std::to_string(i - 1) +
                 "'/><use xlink:href='#c" + std::to_string(i - 1) + "'/></g>";
    chain += "</defs><use xlink:href='#c19'/>";
    const std::string longText = "<text y='10'>" + repeated("ab ", 400) + "</text>";
    // Some cases pass a limit only in total. Two 3000x3000 pictures make 18,000,000 pixels against
    // 16,777,216, though one alone has 9,000,000. A text of 900 characters is within 1000, but
    // cloned 12 times it draws 10,800.
    const std::pair<std::string, const char*> cases[] = {
        // Entities, however the document is saved.
        {entityBomb(""), "declares XML entities"},
        {wide(entityBomb("<?xml version='1.0' encoding='UTF-16'?>"), 2, false, true),
         "declares XML entities"},
        {wide(entityBomb("<?xml version='1.0' encoding='UTF-16'?>"), 2, true, false),
         "declares XML entities"},
        {wide(entityBomb(""), 4, true, true), "declares XML entities"},
        // UTF-7 writes "<!" as "<+ACE-".
        {"<?xml version='1.0' encoding='UTF-7'?><+ACE-DOCTYPE svg [<+ACE-ENTITY a 'x'>]>" +
             svg(kSquare),
         "declares XML entities"},
        {"\x4C\x6F\xA7\x94\x93\x40", "an encoding art may not use"},
        {"<?xml version='1.0' encoding='no such encoding'?>" + svg(kSquare), "no encoding's name"},
        {"<!DOCTYPE svg [<!ATTLIST svg xmlns:xi CDATA #FIXED '" + xi + "'>]>" + svg(kSquare),
         "declares DTD markup (<!ATTLIST)"},
        // Other documents, brought in.
        {svg("<xi:include xmlns:xi='" + xi + "' href='data:,x'/>"), "includes other documents"},
        {svg(embedded("image/svg+xml", entityBomb(""))), "data other than PNG pictures"},
        {svg("<rect width='9' height='9' fill='url(d&#97;ta:image/svg+xml,x#g)'/>"),
         "data other than PNG pictures"},
        {svg("<style>@import url(d\\61 ta:text/css,x);</style>" + kSquare),
         "data other than PNG pictures"},
        // Pictures, elements, text and rules beyond what one art may cost.
        {svg(embedded("image/png", png(100000, 100000))), "more than 4096x4096 pixels"},
        {svg(embedded("image/png", png(3000, 3000)) + embedded("image/png", png(3000, 3000))),
         "more than 4096x4096 pixels"},
        {svg(repeated("<g/>", 10001)), "more than 10000 elements"},
        {svg(longText), "a text of more than 1000 characters"},
        {svg("<text y='10'>" + repeated("<tspan>ab </tspan>", 400) + "</text>"),
         "a text of more than 1000 characters"},
        {svg("<style>" + repeated(".a{fill:red}", 257) + "</style>" + kSquare),
         "more than 256 rules"},
        {svg(chain), "draw more than 50000 elements"},
        {svg("<defs><text id='t' y='10'>" + repeated("ab ", 300) + "</text></defs>" +
             repeated("<use xlink:href='#t'/>", 12)),
         "draw more than 10000 characters"},
        {svg("<g id='loop'><use xlink:href='#loop'/></g>"), "clones (<use>) an element inside"},
        {std::string(rt::SvgLimits::kBytes + 1, ' '), "larger than 2 MB"},
    };
    for (const auto& [doc, what] : cases) {
        SCOPED_TRACE(doc.substr(0, 80));
        const std::string line = decode(doc);
        // rfind from position 0 can match only at the start, so this is a prefix test. The marker
        // strings decode() returns fail it too.
        EXPECT_EQ(line.rfind("a: cannot decode art: the SVG", 0), 0u) << line;
        EXPECT_NE(line.find(what), std::string::npos) << line;
    }
    EXPECT_LE(runtime.art->decodedBytes(), rt::ArtLibrary::kDecodedBytes);
}

// librsvg quotes a bad namespace name whole; the line quotes it cut short.
TEST_F(SvgScreening, ADecodersLongMessageIsCutShort) {
    // Each repeat is three bytes, a two-byte character and a semicolon, so the name is over 15,000
    // bytes long.
    const std::string line = decode("<svg xmlns='http://www.w3" + repeated("\xC5\xBA;", 5000) +
                                    "' width='9' height='9'/>");
    EXPECT_EQ(line.rfind("a: cannot decode art: XML parse error", 0), 0u) << line.substr(0, 300);
    EXPECT_LT(line.size(), 300u);
    EXPECT_TRUE(line.ends_with("...")) << line;
}

// An art's size is what it declares: its view box, or its width and height.
// What it happens to draw is no size: an SVG declaring none is refused, as the
// checker refuses it.
TEST_F(SvgScreening, TheSizeIsTheDeclaredOne) {
    // The square inside is itself 20x20, so a size measured from the drawing would let the last
    // two cases through.
    const std::string ns = "<svg xmlns='http://www.w3.org/2000/svg' ";
    const std::pair<std::string, const char*> cases[] = {
        {ns + "viewBox='0 0 20 20'>" + kSquare + "</svg>", ""},
        {ns + "width='20' height='20'>" + kSquare + "</svg>", ""},
        {ns + ">" + kSquare + "</svg>", "a: cannot decode art: the SVG has no size"},
        {ns + "width='20'>" + kSquare + "</svg>", "a: cannot decode art: the SVG has no size"},
    };
    for (const auto& [doc, line] : cases) {
        SCOPED_TRACE(doc);
        const std::string said = decode(doc);
        // An expected "" is compared with the whole answer, since a prefix of length 0 would match
        // anything. Otherwise only the start is compared, and the line may go on.
        EXPECT_EQ(*line ? said.substr(0, std::string(line).size()) : said, line);
    }
}

}  // namespace
