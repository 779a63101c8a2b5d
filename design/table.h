#pragma once
// The design table and everything the design library remembers between calls: the five
// records, which one is in use, the curve buffers, the outcome of the last press of a
// design button, where files go and the save set under way, and the procedures the
// shell connects for completion, the driver and the listing. The carried-over routines
// (ApplyApprox, ListDesign, InvalidateDesign ...) work on the table the running program
// owns (TableScope), so a second program in the same process, or a test, starts from the
// start-up values with records and connections of its own.
#include <cstdint>
#include <string>

#include "approx/outcome.h"
#include "approx/panel.h"
#include "design/design.h"

namespace design {

class SaveSet;

// The cascade's own listing and file, for a design whose biquads are designed; both
// do nothing until the cascade connects them.
struct CascadeOutput {
    void (*list)(Design*) = nullptr;
    void (*save)(Design*) = nullptr;
};

// What the shell connects for the layers below it; nothing is connected at start-up.
struct Connections {
    approx::PanelSource panel_source = nullptr;   // nullptr: the panel's start-up values
    approx::IrregularPanelHooks irregular;
    void (*redraw_frequency)() = nullptr;
    CascadeOutput cascade;
};

struct Table {
    Design filter[kTableSize];
    int16_t inuse = 0;
    int16_t ndesigns = kTableSize - 1;   // index of the last record prepared
    int16_t frequency_valid = 0;         // the curves hold the response of the designs as they are
    // Each record's gain, phase and delay point here for the table's whole life.
    long double curves[kTableSize][3][kCurvePoints] = {};

    // What the last press of a design button (Design, Min, the irregular window's Complete) came to.
    approx::Outcome last;
    std::string save_directory;   // empty: the current directory
    SaveSet* open_set = nullptr;  // the outermost save set alive
    Connections connections;

    // The start-up values, as PrepareDesignTable gives them.
    Table();
    // The records point into their own table's buffers.
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;
};

// The table of the program running on this thread; outside any TableScope, one the
// thread keeps for itself (the window program's, a test's).
Table& table();

// The design in use: filter[inuse] of the table.
Design& current();

// Gives the calls made during its life the caller's table, and gives the previous one
// back at its end.
class TableScope {
public:
    explicit TableScope(Table& table);
    ~TableScope();
    TableScope(const TableScope&) = delete;
    TableScope& operator=(const TableScope&) = delete;

private:
    Table* outer_;
};

// Gives every record its curve buffers and the defaults of a fresh run; ndesigns
// becomes the index of the last record prepared. What the library remembers besides
// the records, and what is connected, stays.
void PrepareDesignTable();

void InvalidateDesign();

}  // namespace design
