#pragma once
// One `vorin design` run inside the test program, on the program start-up built.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "shell/batch_options.h"
#include "shell/batch_run.h"
#include "shell/layout.h"
#include "started_program.h"

namespace testing_support {

struct BatchResult {
    int status = -1;
    std::string messages;
};

// Exit statuses of a completed design: 0, or 3 when it misses its mask, as designs on the
// limits windows' default stopband borders mostly do.
inline bool completed(int status) { return status == 0 || status == 3; }

inline std::vector<std::string> split_words(const std::string& line)
{
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

inline BatchResult run_design(const std::vector<std::string>& args)
{
    std::vector<const char*> argv{"design"};
    for (const std::string& a : args)
        argv.push_back(a.c_str());
    shell::BatchOptions options;
    std::string error;
    BatchResult result;
    if (!shell::parse_batch_options(static_cast<int>(argv.size()), argv.data(), options, error)) {
        ADD_FAILURE() << error;
        return result;
    }
    result.status = shell::run_batch(options, [&](std::string_view text) { result.messages.append(text); });
    return result;
}

// The program as start-up left it for each test, and as it was again after it: a batch
// run fills every panel and may open and move windows, which the other tests of this
// program would otherwise meet.
class BatchSession : public StartedProgram {
protected:
    void SetUp() override
    {
        StartedProgram::SetUp();
        for (xview::xv_object* o : touched())
            saved_.push_back(*o);
    }
    void TearDown() override
    {
        // The frames it may move are closed here, so their places can be put back.
        reset_windows();
        std::vector<xview::xv_object*> objects = touched();
        for (std::size_t i = 0; i < objects.size(); ++i)
            restore(*objects[i], saved_[i]);
    }

private:
    static std::vector<xview::xv_object*> touched()
    {
        const shell::Panels& p = shell::panels();
        const shell::Windows& w = shell::windows();
        return {p.stype,   p.spolynomial, p.sinverse,  p.srational, p.torder,    p.sanadig, p.tsampling,
                p.tamin,   p.tamax,       p.ttitle,    p.tlpf1,     p.tlpf2,     p.thpf1,   p.thpf2,
                p.tbpf1,   p.tbpf2,       p.tbpf3,     p.tbpf4,     p.tbrf1,     p.tbrf2,   p.tbrf3,
                p.tbrf4,   p.sHertz,      p.slog,      p.twmin,     p.twmax,     p.tsegmf,  p.timax,
                p.ttolr,   p.ttolrmax,    p.tikmax,    p.ttolo,     p.tpx,       p.tpy,     p.tchangefx,
                p.tfxto,   p.tchangeAx,   p.tchangefy, p.tfyto,     p.tchangeAy, p.tgmin,   p.tgmax,
                p.tdmin,   p.tdmax,       p.splot,     p.scolor,    p.sfunction, w.froots,  w.firregular,
                w.fbiquad, w.ftimeplot};
    }
    static void restore(xview::xv_object& o, const xview::xv_object& was)
    {
        if (o.type == xview::FRAME) {
            o.x = was.x;
            o.y = was.y;
            o.width = was.width;
            o.height = was.height;
        } else if (o.type == xview::PANEL_TEXT) {
            std::copy(std::begin(was.text_value), std::end(was.text_value), o.text_value);
            o.real_value = was.real_value;
            o.int_value = was.int_value;
            o.min_value = was.min_value;
            o.max_value = was.max_value;
        } else {
            o.value = was.value;
        }
    }
    std::vector<xview::xv_object> saved_;
};

}  // namespace testing_support
