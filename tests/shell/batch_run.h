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
        using namespace shell;
        return {panels().stype,  panels().spolynomial, panels().sinverse, panels().srational, panels().torder,    panels().sanadig,   panels().tsampling, panels().tamin,     panels().tamax,
                panels().ttitle, panels().tlpf1,       panels().tlpf2,    panels().thpf1,     panels().thpf2,     panels().tbpf1,     panels().tbpf2,     panels().tbpf3,     panels().tbpf4,
                panels().tbrf1,  panels().tbrf2,       panels().tbrf3,    panels().tbrf4,     panels().sHertz,    panels().slog,      panels().twmin,     panels().twmax,     panels().tsegmf,
                panels().timax,  panels().ttolr,       panels().ttolrmax, panels().tikmax,    panels().ttolo,     panels().tpx,       panels().tpy,       panels().tchangefx, panels().tfxto,
                panels().tchangeAx, panels().tchangefy, panels().tfyto,   panels().tchangeAy, panels().tgmin,     panels().tgmax,     panels().tdmin,     panels().tdmax,     panels().splot,
                panels().scolor,    panels().sfunction, windows().froots,  windows().firregular, windows().fbiquad, windows().ftimeplot};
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
