#pragma once
// The design table as start-up prepares it: each record's three curve buffers are taken
// from the memory budget in table order, and the table ends at the first record whose
// buffers are not all there.
namespace shell {

// Sets the defaults of every record and ndesigns to the last record whose buffers were
// obtained; false when not even the first record's were.
bool prepare_design_table();

}  // namespace shell
