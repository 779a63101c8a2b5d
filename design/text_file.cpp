#include "design/text_file.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "design/table.h"
#include "messages/messages.h"
#include "messages/refusals.h"
#include "platform/escaped.h"
#include "platform/file_set.h"

namespace design {

using messages::XPRINTF;
using messages::XREFUSE;

struct SaveSet::Pending {
    platform::FileSet files;
    std::vector<std::pair<std::string, std::string>> names;   // path, name as reported
    std::vector<std::string> reports;                          // printed once all are in place
    bool failed = false;
};

namespace {

std::string path_of(const char* name)
{
    const std::string& directory = table().save_directory;
    return directory.empty() ? std::string(name) : directory + "/" + name;
}

// Messages give the name without the save directory; a path that was never staged is shown as it
// is.
const char* reported_name(const SaveSet::Pending& p, const std::string& path)
{
    for (const auto& [staged, name] : p.names)
        if (staged == path)
            return name.c_str();
    return path.c_str();
}

bool finish(SaveSet::Pending& p)
{
    if (p.failed)
        return false;
    if (!p.files.commit()) {
        XREFUSE("Cannot write file %s: %s\n", reported_name(p, p.files.failed_path()), p.files.reason().c_str());
        return false;
    }
    for (const std::string& report : p.reports)
        XPRINTF("%s", report.c_str());
    return true;
}

bool refuse(SaveSet::Pending& p)
{
    p.failed = true;
    return false;
}

}  // namespace

bool holds_control_character(const char* title)
{
    for (const char* c = title; *c != '\0'; ++c)
        if (static_cast<unsigned char>(*c) < 0x20 || *c == 0x7f)
            return true;
    return false;
}

namespace {

// Digits from the first non-zero one to the end of a fixed-point text.
int significant_digits(const char* text)
{
    // Zeros count only after the first other digit: 0.001234000000000 has 13.
    int count = 0;
    for (const char* c = text; *c != '\0'; ++c) {
        if (*c >= '1' && *c <= '9')
            ++count;
        else if (*c == '0' && count > 0)
            ++count;
    }
    return count;
}

}  // namespace

std::string file_number(long double value)
{
    const char* format = "%20.15Lf";
    // The first call only measures, since a fixed-point long double can run to thousands of
    // digits. The second writes its terminator at text.size(), where a std::string has room for
    // it.
    const int length = std::snprintf(nullptr, 0, format, value);
    std::string text(static_cast<std::size_t>(length), ' ');
    std::snprintf(text.data(), text.size() + 1, format, value);
    // 0.5 gives 0.500000000000000, 15 digits, and stays fixed; 0.05 keeps only 14 and is written
    // with an exponent.
    if (value == 0 || !std::isfinite(value) || significant_digits(text.c_str()) >= 15)
        return text;
    char exponent[32];
    std::snprintf(exponent, sizeof exponent, "%20.14Le", value);
    return exponent;
}

SaveSet::SaveSet() : table_(table()), outermost_(!table_.open_set)
{
    if (outermost_) {
        pending_ = std::make_unique<Pending>();
        table_.open_set = this;
    }
}

SaveSet::~SaveSet() { commit(); }

bool SaveSet::commit()
{
    if (!outermost_)
        return !table_.open_set->pending_->failed;
    if (committed_)
        return false;
    committed_ = true;
    const std::unique_ptr<Pending> set = std::move(pending_);
    table_.open_set = nullptr;
    return finish(*set);
}

bool save_text(const char* base, const char* extension, const TextFile& file, const char* what)
{
    SaveSet::Pending single;
    SaveSet* open = table().open_set;
    SaveSet::Pending& p = open ? *open->pending_ : single;
    if (p.failed)
        return false;
    if (!usable_base_name(base))
        return refuse(p);
    char name[80];
    const int length = std::snprintf(name, sizeof name, "%s.%s", base, extension);
    if (length < 0 || static_cast<std::size_t>(length) >= sizeof name) {
        XREFUSE("File name too long: %s\n", platform::escaped(base).c_str());
        return refuse(p);
    }
    if (!file.complete()) {
        XREFUSE("Cannot write file %s: %s\n", name, file.refusal().c_str());
        return refuse(p);
    }
    const std::string path = path_of(name);
    if (!p.files.add(path, file.text())) {
        XREFUSE("Cannot write file %s: %s\n", name, p.files.reason().c_str());
        return refuse(p);
    }
    p.names.emplace_back(path, name);
    p.reports.push_back(std::string(what) + " saved in file " + name + "\n");
    return &p != &single || finish(single);
}

bool save_text_at(const char* path, const TextFile& file, const char* what)
{
    if (!file.complete()) {
        XREFUSE("Cannot write file %s: %s\n", platform::escaped(path).c_str(), file.refusal().c_str());
        return false;
    }
    std::string failure;
    if (!platform::write_file(path, file.text(), failure)) {
        XREFUSE("%s\n", failure.c_str());
        return false;
    }
    if (std::strcmp(path, "-") != 0)
        XPRINTF("%s saved in file %s\n", what, platform::escaped(path).c_str());
    return true;
}

std::string title_as_typed(const char* text)
{
    std::string title = text + std::strspn(text, " ");
    std::size_t cut = 8;
    if (title.size() > cut) {
        while (cut > 0 && (static_cast<unsigned char>(title[cut]) & 0xC0) == 0x80)
            --cut;
        title.resize(cut);
    }
    while (!title.empty() && title.back() == ' ')
        title.pop_back();
    return title;
}

bool usable_base_name(const char* base)
{
    if (base[0] == '\0') {
        XREFUSE("The design has no title to name its files\n");
        return false;
    }
    if (std::strchr(base, '/') != nullptr) {
        XREFUSE("Title %s is not a file name: it holds a path separator\n", platform::escaped(base).c_str());
        return false;
    }
    if (holds_control_character(base)) {
        XREFUSE("Title %s is not a file name: it holds a control character\n", platform::escaped(base).c_str());
        return false;
    }
    if (std::strspn(base, ".") == std::strlen(base)) {
        XREFUSE("Title %s is not a file name: it is only dots\n", base);
        return false;
    }
    return true;
}

void TextFile::add(const char* format, ...)
{
    char buffer[512];
    va_list args;
    va_start(args, format);
    const int length = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    // A cut text is not appended at all; the refusal makes complete() false, which both save
    // functions test before writing.
    if (length < 0 || static_cast<std::size_t>(length) >= sizeof buffer)
        refuse("a value is too large for the file format");
    else
        text_.append(buffer, static_cast<std::size_t>(length));
}

void TextFile::add_bytes(std::string_view bytes) { text_.append(bytes); }

void TextFile::refuse(std::string reason)
{
    // Keeps the first reason; later ones are dropped.
    if (refusal_.empty())
        refusal_ = std::move(reason);
}

void set_save_directory(std::string directory) { table().save_directory = std::move(directory); }

}  // namespace design
