#pragma once
// The text files of a design: assembled in memory from bounded formats and written
// through the program's one file writer, so a failed write never leaves a truncated file;
// a failure is one "* " line naming the file and the reason, and the program goes on.
#include <memory>
#include <string>
#include <string_view>

namespace design {

struct Table;

// A text file assembled in memory from bounded formats, then written in one piece.
class TextFile {
public:
    // A number too long for the buffer marks the file incomplete; it is then not written.
    __attribute__((format(printf, 2, 3))) void add(const char* format, ...);
    // Bytes as they are, for a file that is not text.
    void add_bytes(std::string_view bytes);
    // Marks the file as one not to be written, for the reason given.
    void refuse(std::string reason);
    bool complete() const { return refusal_.empty(); }
    const std::string& refusal() const { return refusal_; }
    const std::string& text() const { return text_; }

private:
    std::string text_;
    std::string refusal_;
};

// The files save_text writes while a SaveSet lives are replaced together when the
// outermost one ends, or none of them is: a design's files, with its cascade and
// multipliers, never become a mix of two designs. Their "saved in file" lines are
// printed once they are all in place.
class SaveSet {
public:
    SaveSet();
    SaveSet(const SaveSet&) = delete;
    SaveSet& operator=(const SaveSet&) = delete;
    ~SaveSet();
    // Ends the set early; false when any of its files was not written.
    bool commit();

    struct Pending;

private:
    Table& table_;   // the table the set was opened in
    bool outermost_;
    std::unique_ptr<Pending> pending_;   // the outermost set's files until it commits
    bool committed_ = false;

    friend bool save_text(const char*, const char*, const TextFile&, const char*);
};

// A number as every file writes it: "%20.15Lf" when that keeps at least 15 significant
// digits, otherwise "%20.14Le" (15 digits), so that a small constant is not written as a
// few digits or as zero. That is the same width but for a minus sign or a three-digit
// exponent, which add a character: the digits come first, and every reader splits the
// numbers at blanks. Zero and values that are not numbers stay fixed.
// A number too long for any line is given whole, for the file to refuse it.
std::string file_number(long double value);

// Writes the file "%s.%s" from base and extension and reports "<what> saved in file
// <name>"; a refused title, a name too long, an incomplete text or a failed write is one
// "* " line instead and nothing is replaced. Inside a SaveSet the file joins the set,
// and the result says whether it could be staged.
bool save_text(const char* base, const char* extension, const TextFile& file, const char* what);

// The same for a file the user named: path is used as given ("-" is standard output,
// and then nothing is reported).
bool save_text_at(const char* path, const TextFile& file, const char* what);

// True for a title that names a plain file in the save directory; otherwise writes
// the refusal.
bool usable_base_name(const char* base);

// A title as the title field takes it: a file base name of at most 8 bytes, cut before a
// character of several bytes that would not fit whole, so the name stays the UTF-8 text
// it was; the blanks around it are no part of it.
std::string title_as_typed(const char* text);

// A control character in a title would end up in a file name.
bool holds_control_character(const char* title);

// Where files go: the current directory by default (empty), or the given directory.
void set_save_directory(std::string directory);

}  // namespace design
