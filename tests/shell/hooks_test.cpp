// The controls are what the core and the plots read: changing a field changes the next
// design or plot.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "approx/panel.h"
#include "design/table.h"
#include "messages/messages.h"
#include "numeric/precision.h"
#include "plots/parameters.h"
#include "shell/callbacks.h"
#include "shell/foreign.h"
#include "shell/layout.h"
#include "shell/message_terminal.h"
#include "scripted_session.h"
#include "started_program.h"
#include "tests/support/message_capture.h"

namespace {

using namespace shell;

class Hooks : public testing_support::StartedProgram {};

TEST_F(Hooks, PrecisionIsReadFromItsWindow)
{
    panels().timax->int_value = 7;
    panels().ttolr->real_value = 1e-6;
    panels().ttolrmax->real_value = 1e-3;
    panels().tikmax->int_value = 3;
    panels().ttolo->real_value = 0.25;
    const numeric::Precision p = numeric::precision();
    EXPECT_EQ(p.timax, 7);
    EXPECT_EQ(p.ttolr, 1e-6);
    EXPECT_EQ(p.ttolrmax, 1e-3);
    EXPECT_EQ(p.tikmax, 3);
    EXPECT_EQ(p.ttolo, 0.25);
}

// The optimisation stops once no root moves and no peak is off by more than the
// tolerance: from the start w^(n-r) C(r)(w) of an irregular design whose counts have no
// closed form, a coarse tolerance ends it in fewer passes than the default.
TEST_F(Hooks, OptimisationToleranceChangesTheNextDesign)
{
    const int order = panels().torder->int_value;
    panels().spolynomial->value = 0;
    panels().srational->value = 2;
    panels().torder->int_value = 7;
    auto passes = [] {
        testing_support::MessageCapture messages;
        design::table().filter[0].designed = 0;
        ApplyApprox(panels().bapplyapprox);
        design::table().filter[0].nx = 3;
        Complete(panels().bcomplete);
        const std::string& text = messages.text();
        std::size_t at = text.find("LP filter optimized in ");
        return at == std::string::npos ? -1 : std::stoi(text.substr(at + 23));
    };
    int fine = passes();
    panels().ttolo->real_value = 0.5;
    int coarse = passes();
    panels().torder->int_value = order;
    panels().srational->value = 1;
    ASSERT_GT(fine, 0);
    ASSERT_GT(coarse, 0);
    EXPECT_LT(coarse, fine);
}

TEST_F(Hooks, BandEdgesAndUnitAreReadWhenADesignCompletes)
{
    const shell::Panels& p = shell::panels();
    p.tlpf1->real_value = 2;
    ApplyApprox(p.bapplyapprox);
    ASSERT_EQ(design::table().filter[0].designed, 1);
    EXPECT_NEAR(static_cast<double>(design::table().filter[0].normalization), 2, 1e-15);

    p.sHertz->value = 1;
    ApplyApprox(p.bapplyapprox);
    EXPECT_NEAR(static_cast<double>(design::table().filter[0].normalization), 4 * std::numbers::pi, 1e-12);
}

TEST_F(Hooks, PanelValuesAreTheControls)
{
    const shell::Panels& p = shell::panels();
    p.stype->value = 3;
    p.sanadig->value = 2;
    p.torder->int_value = 9;
    p.tbpf2->real_value = 0.7;
    const approx::PanelValues v = approx::panel();
    EXPECT_EQ(v.stype, 3);
    EXPECT_EQ(v.sanadig, 2);
    EXPECT_EQ(v.torder, 9);
    EXPECT_EQ(v.tbpf2, 0.7);
    EXPECT_STREQ(v.ttitle, "filter1");
    p.tbpf2->real_value = 0.8;
}

TEST_F(Hooks, FrequencyParametersAreReadAndWrittenThroughTheirWindow)
{
    panels().twmax->real_value = 12;
    EXPECT_EQ(plots::frequency_parameters().twmax, 12);
    plots::FrequencyParameters p = plots::frequency_parameters();
    p.twmax = 8;
    p.splot = 15;
    plots::store_frequency_parameters(p);
    EXPECT_EQ(panels().twmax->real_value, 8);
    EXPECT_EQ(panels().splot->value, 15);
    panels().splot->value = 3;
}

// A message longer than XPRINTF's buffer still reaches the terminal whole, line end
// included, and writing it raises the Messages window.
TEST_F(Hooks, MessagesGoToTheConnectedTerminal)
{
    xview::open_window(windows().fapproximation);
    testing_support::MessagesSince since;
    messages::XPRINTF("Order: %d\n", 5);
    messages::XPRINTF("%s\n", std::string(300, 'z').c_str());
    EXPECT_EQ(xview::toolkit().active_w, windows().fmessages);
    EXPECT_EQ(since.text(), "Order: 5\n" + std::string(300, 'z') + "\n");
}

}  // namespace
