#include "cascade/export_files.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "cascade/octave_names.h"
#include "cascade/quantize.h"
#include "messages/messages.h"
#include "messages/refusals.h"

namespace cascade {

using design::Design;
using design::TextFile;
using messages::XPRINTF;
using messages::XREFUSE;

namespace {

const char* type_name(const Design& d)
{
    static const char* const kNames[] = {"low-pass", "high-pass", "band-pass", "band-reject"};
    return d.type >= 1 && d.type <= 4 ? kNames[d.type - 1] : "unknown";
}

const char* time_name(const Design& d)
{
    if (d.anadig == design::kBilinear)
        return "digital, bilinear";
    return d.anadig == design::kLdi ? "digital, LDI" : "continuous";
}

// The title inside a comment line: a control character would end the line and "*/" the
// C comment, so both are spelt out.
std::string comment_text(const char* title)
{
    std::string text;
    for (const char* p = title; *p != '\0'; ++p) {
        // Unsigned, so that bytes from 0x80 up are not negative and taken for control characters;
        // UTF-8 text passes through unchanged.
        const unsigned char byte = static_cast<unsigned char>(*p);
        if (byte < 0x20 || byte == 0x7f) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02x", byte);
            text += escape;
        } else if (*p == '/' && !text.empty() && text.back() == '*') {
            text += "\\/";
        } else {
            text += *p;
        }
    }
    return text;
}

// The lines after the format line; `lead` starts each of them.
void describe(TextFile& f, const char* lead, const Design& d, const ExportedCascade& c, const std::string& rounding)
{
    f.add("%s title: %s\n", lead, comment_text(d.title).c_str());
    if (c.digital)
        f.add("%s fs: %.17Lg Hz\n", lead, d.sampling);
    f.add("%s type: %s\n", lead, type_name(d));
    f.add("%s approximation: %s, %s\n", lead, design::approximation_name(d), time_name(d));
    f.add("%s order: %d (%zu sections)\n", lead, d.npoles, c.sections.size());
    f.add("%s coefficients: %s\n", lead, rounding.c_str());
}

// The row in the order of the file: z^0, z^-1, z^-2; or s^2, s, 1.
// A zero is written without the sign a negated zero would carry.
void add_row(TextFile& f, const ExportSection& s, const char* separator, const char* end)
{
    // -0.0 == 0 holds, so the comparison catches both zeros.
    auto v = [](long double x) { return x == 0 ? 0.0L : x; };
    f.add("%.17Lg%s%.17Lg%s%.17Lg%s%.17Lg%s%.17Lg%s%.17Lg%s", v(s.b[0]), separator, v(s.b[1]), separator,
          v(s.b[2]), separator, v(s.a[0]), separator, v(s.a[1]), separator, v(s.a[2]), end);
}

// Shifts rather than a memory copy fix the byte order whatever the host's: 118 in two bytes is
// 0x76 0x00.
void add_little_endian(TextFile& f, std::uint64_t v, int bytes)
{
    std::string out;
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    f.add_bytes(out);
}

// A float literal C reads back as the same float: nine significant digits, a point or
// an exponent always present; a zero without the sign a negated zero would carry.
std::string float_literal(long double v)
{
    const float rounded = static_cast<float>(v);
    char text[40];
    std::snprintf(text, sizeof text, "%.9g", rounded == 0 ? 0.0 : static_cast<double>(rounded));
    std::string s = text;
    // A value of 1 prints as 1, and 1f is not a C constant; it becomes 1.0f.
    if (s.find_first_of(".e") == std::string::npos)
        s += ".0";
    return s + "f";
}

// The stored integer of a value rounded to a shared-shift format; the most negative one
// is written so that C does not read it as the negation of a too large literal.
std::string fixed_literal(long double v, int fraction_bits, int shift)
{
    // For 1.5 with 15 fraction bits and shift 1 this is 1.5 * 2^14 = 24576. The values were
    // quantized beforehand, so the rounding only recovers their integer.
    const long long k = std::llround(std::ldexp(v, fraction_bits - shift));
    char text[40];
    if (fraction_bits == 31 && k == -2147483648LL)
        return "(-2147483647 - 1)";
    std::snprintf(text, sizeof text, "%lld", k);
    return text;
}

struct HeaderShape {
    const char* function;     // the CMSIS-DSP filter the coefficients are for
    const char* type;         // element type
    int states_per_stage;
    bool q15_layout;          // {b0, 0, b1, b2, -a1, -a2}
    int fraction_bits;        // 0 for float
};

HeaderShape shape_of(CFormat format)
{
    switch (format) {
    case CFormat::df1_f32: return {"arm_biquad_cascade_df1_f32", "float32_t", 4, false, 0};
    case CFormat::df2t_f32: return {"arm_biquad_cascade_df2T_f32", "float32_t", 2, false, 0};
    case CFormat::q15: return {"arm_biquad_cascade_df1_q15", "q15_t", 4, true, 15};
    case CFormat::q15_fast: return {"arm_biquad_cascade_df1_fast_q15", "q15_t", 4, true, 15};
    case CFormat::q31: return {"arm_biquad_cascade_df1_q31", "q31_t", 4, false, 31};
    }
    return {};
}

std::string upper(std::string s)
{
    for (char& ch : s)
        ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return s;
}

void add_stage(TextFile& f, const ExportSection& s, const HeaderShape& shape, int shift)
{
    auto literal = [&](long double v) {
        return shape.fraction_bits == 0 ? float_literal(v) : fixed_literal(v, shape.fraction_bits, shift);
    };
    const std::string b0 = literal(s.b[0]), b1 = literal(s.b[1]), b2 = literal(s.b[2]);
    // a[0] is 1 and is not written, as the filters take it for granted.
    const std::string a1 = literal(-s.a[1]), a2 = literal(-s.a[2]);
    if (shape.q15_layout)
        f.add("    %s, 0, %s, %s, %s, %s,\n", b0.c_str(), b1.c_str(), b2.c_str(), a1.c_str(), a2.c_str());
    else
        f.add("    %s, %s, %s, %s, %s,\n", b0.c_str(), b1.c_str(), b2.c_str(), a1.c_str(), a2.c_str());
}

// The fixed-point values as the header's own format stores them; the floating-point
// ones with the gain folded in.
ExportedCascade stored_values(const ExportedCascade& c, const HeaderShape& shape)
{
    if (shape.fraction_bits == 0)
        return folded(c);
    NumberFormat q;
    parse_number_format(shape.fraction_bits == 15 ? "q15" : "q31", q);
    // quantize_cascade changes the cascade it is given, so it gets a copy and the caller's stays
    // as it was.
    ExportedCascade stored = c;
    quantize_cascade(stored, q);
    return stored;
}

}  // namespace

bool parse_c_format(const char* text, CFormat& format)
{
    static const struct {
        const char* name;
        CFormat format;
    } kNames[] = {{"cmsis-df1-f32", CFormat::df1_f32},
                  {"cmsis-df2t-f32", CFormat::df2t_f32},
                  {"cmsis-q15", CFormat::q15},
                  {"cmsis-q15-fast", CFormat::q15_fast},
                  {"cmsis-q31", CFormat::q31}};
    for (const auto& n : kNames) {
        if (std::strcmp(text, n.name) == 0) {
            format = n.format;
            return true;
        }
    }
    return false;
}

TextFile sos_csv(const Design& d, const ExportedCascade& c, const std::string& rounding)
{
    TextFile f;
    if (c.digital)
        f.add("# Vorin cascade, scipy.signal sos: one row b0,b1,b2,a0,a1,a2 per section, coefficients of z^0, "
              "z^-1, z^-2, for sosfilt and sosfreqz\n");
    else
        f.add("# Vorin cascade, scipy.signal analog sections: one row b2,b1,b0,a2,a1,a0 per section, descending "
              "powers of s in rad/s, for freqs(row[:3], row[3:])\n");
    describe(f, "#", d, c, rounding);
    f.add("# the gain is folded into the first row\n");
    for (const ExportSection& s : folded(c).sections)
        add_row(f, s, ",", "\n");
    return f;
}

TextFile sos_npy(const ExportedCascade& c)
{
    const ExportedCascade values = folded(c);
    // <f8 is a little-endian double and False means row order. For five sections this text has 59
    // characters; 58 spaces and the newline bring it to 118, and with the ten bytes before it the
    // data starts at 128.
    std::string header = "{'descr': '<f8', 'fortran_order': False, 'shape': (" +
                         std::to_string(values.sections.size()) + ", 6), }";
    // Magic, version and length take ten bytes; the whole header is padded to 64.
    while ((10 + header.size() + 1) % 64 != 0)
        header += ' ';
    header += '\n';
    TextFile f;
    // The length is given because the version's second byte is zero and would end a plain C
    // string.
    f.add_bytes(std::string_view("\x93NUMPY\x01\x00", 8));
    add_little_endian(f, header.size(), 2);
    f.add_bytes(header);
    for (const ExportSection& s : values.sections) {
        // Numerator before denominator makes the six columns of a row.
        for (const long double* row : {s.b, s.a}) {
            for (int i = 0; i < 3; ++i) {
                const double v = static_cast<double>(row[i]);
                std::uint64_t bits;
                // Copies the bit pattern; a cast would convert the number instead.
                std::memcpy(&bits, &v, sizeof bits);
                add_little_endian(f, bits, 8);
            }
        }
    }
    return f;
}

TextFile matlab_script(const Design& d, const ExportedCascade& c, const std::string& rounding)
{
    TextFile f;
    if (c.digital)
        f.add("%% Vorin cascade, MATLAB/Octave sos: rows [b0 b1 b2 1 a1 a2] in z^-1, the filter is g times the "
              "sections (sos2tf(sos, g))\n");
    else
        f.add("%% Vorin cascade, MATLAB/Octave analog sections: rows [b2 b1 b0 a2 a1 a0] in descending powers of "
              "s in rad/s, the filter is g times the sections\n");
    // A single % is enough here: lead is printed as an argument, whereas the format strings above
    // need %% for one.
    describe(f, "%", d, c, rounding);
    if (c.digital)
        f.add("fs = %.17Lg;\n", d.sampling);
    f.add("sos = [\n");
    for (const ExportSection& s : c.sections)
        add_row(f, s, " ", ";\n");
    // The rows above come from the unfolded sections, so the gain must be given here or the
    // filter's level would be lost.
    f.add("];\ng = %.17Lg;\n", c.gain);
    return f;
}

bool c_header(const Design& d, const ExportedCascade& c, CFormat format, TextFile& out, const std::string& name)
{
    if (!c.digital) {
        XREFUSE("CMSIS-DSP filters are digital: the continuous design %s has no C header\n",
                comment_text(d.title).c_str());
        return false;
    }
    const HeaderShape shape = shape_of(format);
    const ExportedCascade stored = stored_values(c, shape);
    const std::string identifier = name.empty() ? c_identifier(d.title) : name, macro = upper(identifier);
    TextFile f;
    f.add("/* Vorin cascade, CMSIS-DSP %s coefficients: per stage %s, a1 and a2 negated because CMSIS adds the "
          "feedback terms. Include arm_math.h first. */\n",
          shape.function, shape.q15_layout ? "{b0, 0, b1, b2, -a1, -a2}" : "{b0, b1, b2, -a1, -a2}");
    f.add("/*\n");
    describe(f, " *", d, c, shape.fraction_bits == 0 ? "float32, the gain folded into the first stage"
                                                       : "fixed point, the output gain apart");
    f.add(" */\n#ifndef %s_CASCADE_H\n#define %s_CASCADE_H\n\n", macro.c_str(), macro.c_str());
    f.add("#define %s_NUM_STAGES %zu\n", macro.c_str(), stored.sections.size());
    f.add("/* elements of %s in the state array */\n", shape.type);
    f.add("#define %s_STATE_SIZE (%d * %s_NUM_STAGES)\n", macro.c_str(), shape.states_per_stage, macro.c_str());
    if (shape.fraction_bits != 0) {
        f.add("/* the postShift argument: every coefficient is stored divided by 2^postShift */\n");
        f.add("#define %s_POST_SHIFT %d\n", macro.c_str(), stored.post_shift);
        f.add("/* the filter's output times this gain is the design */\n");
        f.add("#define %s_OUTPUT_GAIN %.17Lg\n", macro.c_str(), stored.gain);
    }
    f.add("\nstatic const %s %s_coeffs[%d * %s_NUM_STAGES] = {\n", shape.type, identifier.c_str(),
          shape.q15_layout ? 6 : 5, macro.c_str());
    for (const ExportSection& s : stored.sections)
        add_stage(f, s, shape, stored.post_shift);
    f.add("};\n\n#endif\n");
    out = f;
    return true;
}

std::string c_identifier(const char* title)
{
    std::string name;
    bool replaced = false;
    // FNV-1a over the whole title: "a-b" and "a b" differ from each other and from "a_b".
    std::uint32_t hash = 2166136261u;
    for (const char* p = title; *p != '\0'; ++p) {
        const unsigned char byte = static_cast<unsigned char>(*p);
        const bool kept = std::isalnum(byte) || byte == '_';
        name.push_back(kept ? *p : '_');
        replaced = replaced || !kept;
        hash = (hash ^ byte) * 16777619u;
    }
    if (replaced) {
        char mark[16];
        std::snprintf(mark, sizeof mark, "_%08x", static_cast<unsigned>(hash));
        name += mark;
    }
    // A leading underscore would make a name the C implementation reserves.
    if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0])) || name[0] == '_')
        name = "filter_" + name;
    return name;
}

std::string script_name(const char* title)
{
    return octave_function(title) ? std::string(title) + "_sos" : std::string(title);
}

bool usable_c_name(const char* name)
{
    const std::size_t length = std::strlen(name);
    if (length == 0 || length > 63 || !std::isalpha(static_cast<unsigned char>(name[0])))
        return false;
    for (const char* p = name; *p != '\0'; ++p)
        if (!std::isalnum(static_cast<unsigned char>(*p)) && *p != '_')
            return false;
    return true;
}

}  // namespace cascade
