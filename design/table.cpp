#include "design/table.h"

#include <cstdio>

#include "design/defaults.h"
#include "messages/messages.h"

namespace design {

using messages::XPRINTF;

namespace {

thread_local Table* active = nullptr;

void set_unit(numeric::Polynomial& p)
{
    p = numeric::Polynomial{};
    p.cte = 1;
    p.a[0] = 1;
}

void prepare_records(Table& t)
{
    for (int i = 0; i < kTableSize; ++i) {
        Design& d = t.filter[i];
        d = Design{};
        std::snprintf(d.title, sizeof d.title, "%s%d", kDefaults.title_stem, i + 1);
        d.type = kDefaults.type;
        d.polynomial = kDefaults.polynomial;
        d.order = kDefaults.order;
        d.anadig = kDefaults.domain;
        d.sampling = kDefaults.sampling;
        for (numeric::Polynomial* p : {&d.Es, &d.Ps, &d.Fs, &d.Ez, &d.Pz, &d.Fz})
            set_unit(*p);
        d.normalization = 1;
        d.gain = t.curves[i][0];
        d.phase = t.curves[i][1];
        d.delay = t.curves[i][2];
        d.Amax = kDefaults.amax;
        d.Amin = kDefaults.amin;
    }
    t.inuse = 0;
    t.ndesigns = kTableSize - 1;
    t.frequency_valid = 0;
}

}  // namespace

Table::Table() { prepare_records(*this); }

Table& table()
{
    thread_local Table own;
    return active ? *active : own;
}

Design& current()
{
    Table& t = table();
    return t.filter[t.inuse];
}

TableScope::TableScope(Table& table) : outer_(active) { active = &table; }

TableScope::~TableScope() { active = outer_; }

void PrepareDesignTable() { prepare_records(table()); }

void InvalidateDesign()
{
    Table& t = table();
    t.filter[t.inuse].designed = 0;
    t.filter[t.inuse].biquadsdesigned = 0;
    t.frequency_valid = 0;
    XPRINTF("Design cleared\n");
}

}  // namespace design
