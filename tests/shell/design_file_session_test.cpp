// "open design file", "save design file" and "Quit?" in sessions replayed against the
// program: in this process, where the panels can be read, and in a fresh program.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "design/table.h"
#include "platform/host.h"
#include "batch_run.h"
#include "program_run.h"
#include "scripted_session.h"
#include "shell/design_file_menu.h"
#include "shell/layout.h"
#include "shell/menu.h"

namespace {

using namespace shell;
using namespace testing_support;

// The run works in a directory of its own, where TITLE.vorin is looked for.
class DesignFileSession : public StartedProgram {
protected:
    void SetUp() override
    {
        StartedProgram::SetUp();
        before_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_.path());
    }
    void TearDown() override
    {
        std::filesystem::current_path(before_);
    }
    std::string read(const char* name) const { return ProgramDirectory::read(dir_.path() / name); }
    void write(const char* name, const std::string& text) const { std::ofstream(dir_.path() / name) << text; }

    ProgramDirectory dir_;

private:
    std::filesystem::path before_;
};

const std::string kOpen = menu_command(kMenuOpenDesignFile);
const std::string kSave = menu_command(kMenuSaveDesignFile);

TEST_F(DesignFileSession, SavedInTheWindowOpensInAFreshProgram)
{
    const shell::Panels& p = shell::panels();
    ProgramRun first = dir_.run(type_into(p.torder, "7") + click(choice_place(p.spolynomial, 2)) +
                                click(button_place(p.bapplyapprox)) + kSave);
    ASSERT_EQ(first.status, 0) << first.err;
    const std::string saved = read("filter1.vorin");
    EXPECT_NE(saved.find("\napproximation chebyshev\norder 7\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("\npole "), std::string::npos) << "the completed design's roots are missing";

    ProgramRun second = dir_.run(kOpen + menu_command(kMenuListDesign));
    ASSERT_EQ(second.status, 0) << second.err;
    EXPECT_NE(second.out.find("Chebyshev filter\n"), std::string::npos) << second.out;
    EXPECT_NE(second.out.find("The design agrees with the roots saved in filter1.vorin\n"), std::string::npos)
        << second.out;
    EXPECT_NE(second.out.find("Design #1 - filter1:\n"), std::string::npos) << "the opened design is not listed";
}

TEST_F(DesignFileSession, OpeningSetsEveryWindowAndCompletesTheDesign)
{
    const shell::Panels& p = shell::panels();
    write("filter1.vorin", "vorin-design 1\ntitle other\ntype bandpass\napproximation elliptic\norder 4\n"
                           "time bilinear\nsampling 20\namax 0.5\namin 50\nlowpass 2 2.5\nhighpass 0.5 0.7\n"
                           "bandpass 0.4 0.8 1.25 2.5\nbandreject 0.3 0.6 1.6 3\nmax-iter 60\ntol-roots 1e-12\n"
                           "tol-roots-max 1e-08\niter-before-inversion 2\ntol-opt 1e-12\nfmin 0.1\nfmax 8\n"
                           "gmin -90\ngmax 5\ndmin -1\ndmax 20\nscale lin\nunit hz\nplot grid delay\nsegments 200\n"
                           "colour design\nfunction K\nend\n");
    MessagesSince messages;
    play(kOpen);
    EXPECT_NE(messages.text().find("Opening filter1.vorin\n"), std::string::npos) << messages.text();
    EXPECT_STREQ(p.ttitle->text_value, "filter1") << "the title the file was found by gave way to the file's";
    EXPECT_EQ(p.stype->value, 3);
    EXPECT_EQ(p.srational->value, 1);
    EXPECT_EQ(p.spolynomial->value, 0);
    EXPECT_EQ(p.torder->int_value, 4);
    EXPECT_EQ(p.sanadig->value, 2);
    EXPECT_EQ(p.tsampling->real_value, 20);
    EXPECT_EQ(p.tamax->real_value, 0.5);
    EXPECT_EQ(p.tamin->real_value, 50);
    EXPECT_EQ(p.tlpf2->real_value, 2.5);
    EXPECT_EQ(p.thpf1->real_value, 0.5);
    EXPECT_EQ(p.tbpf4->real_value, 2.5);
    EXPECT_EQ(p.tbrf3->real_value, 1.6);
    EXPECT_EQ(p.timax->int_value, 60);
    EXPECT_EQ(p.ttolrmax->real_value, 1e-8);
    EXPECT_EQ(p.tikmax->int_value, 2);
    EXPECT_EQ(p.twmax->real_value, 8);
    EXPECT_EQ(p.tgmin->real_value, -90);
    EXPECT_EQ(p.tdmax->real_value, 20);
    EXPECT_EQ(p.slog->value, 1);
    EXPECT_EQ(p.sHertz->value, 1);
    EXPECT_EQ(p.splot->value, 1 | 8);
    EXPECT_EQ(p.tsegmf->int_value, 200);
    EXPECT_EQ(p.scolor->value, 2);
    EXPECT_EQ(p.sfunction->value, 2);
    EXPECT_EQ(design::table().filter[0].designed, 1) << messages.text();
    EXPECT_TRUE(windows().fbplimits->is_open) << "the limits window of the file's type is not shown";
}

// Every field of every window away from its start-up value: a field that the panels
// take from a file but do not give back (or give back into another's place) shows.
TEST_F(DesignFileSession, SavedAgainEveryFieldIsTheOneOpened)
{
    const std::string fields =
        "type bandpass\napproximation elliptic\norder 4\ntime bilinear\nsampling 20\namax 0.5\namin 50\n"
        "lowpass 2 2.5\nhighpass 0.5 0.7\nbandpass 0.4 0.9 1.2 2.5\nbandreject 0.3 0.6 1.6 3\nmax-iter 60\n"
        "tol-roots 1e-12\ntol-roots-max 1e-08\niter-before-inversion 2\ntol-opt 1e-12\nfmin 0.1\nfmax 8\n"
        "gmin -90\ngmax 5\ndmin -1\ndmax 20\nscale lin\nunit hz\nplot grid delay\nsegments 200\n"
        "colour type\nfunction K\n";
    write("filter1.vorin", "vorin-design 1\ntitle filter1\n" + fields + "end\n");
    play(kOpen + kSave);
    const std::string saved = read("filter1.vorin");
    EXPECT_EQ(saved.substr(0, saved.find("function K\n") + 11), "vorin-design 1\ntitle filter1\n" + fields);
}

TEST_F(DesignFileSession, ABadFileIsRefusedWithItsLineAndTheDesignStays)
{
    const shell::Panels& p = shell::panels();
    play(type_into(p.torder, "6") + click(button_place(p.bapplyapprox)));
    ASSERT_EQ(design::table().filter[0].designed, 1);
    const design::Design before = design::table().filter[0];
    write("filter1.vorin", "vorin-design 1\ntitle a\ntype lowpass\napproximation elliptic\norder 99\n");
    MessagesSince messages;
    play(kOpen);
    EXPECT_NE(messages.text().find("* filter1.vorin line 5: order takes a whole number from 1 to 40\n"),
              std::string::npos)
        << messages.text();
    EXPECT_EQ(design::table().filter[0].designed, 1);
    EXPECT_EQ(design::table().filter[0].order, 6);
    EXPECT_EQ(design::table().filter[0].poles.re[1], before.poles.re[1]);
    EXPECT_EQ(p.torder->int_value, 6);
}

TEST_F(DesignFileSession, AMissingFileIsOneLine)
{
    MessagesSince messages;
    play(kOpen);
    EXPECT_NE(messages.text().find("* Cannot read file filter1.vorin: No such file or directory\n"),
              std::string::npos)
        << messages.text();
}

TEST_F(DesignFileSession, QuitNamesTheDesignsChangedSinceTheyWereSaved)
{
    const shell::Panels& p = shell::panels();
    play(kSave);
    EXPECT_EQ(quit_question(), "Quit?");
    play(click(button_place(p.bapplyapprox)));
    EXPECT_EQ(quit_question(), "Quit? Design 1 was changed since it was last saved");
    play(kSave);
    EXPECT_EQ(quit_question(), "Quit?") << "saving did not count";
    // A design closes the windows over the plot: the menu brings the panel back.
    const std::string approximation = menu_command(kMenuApproximation);
    play(approximation + type_into(p.torder, "3"));
    EXPECT_EQ(quit_question(), "Quit? Design 1 was changed since it was last saved") << "a new order cleared it";
    play(approximation + type_into(p.tnumber, "2") + click(button_place(p.bapplyapprox)));
    EXPECT_EQ(quit_question(), "Quit? Designs 1, 2 were changed since they were last saved");
}

// The web page puts a chosen or dropped file beside the program and hands it over.
TEST_F(DesignFileSession, AHandedFileOpensUnderItsOwnName)
{
    play(kSave);
    std::filesystem::rename(dir_.path() / "filter1.vorin", dir_.path() / "handed.vorin");
    MessagesSince messages;
    platform::request_open("handed.vorin");
    play("move 300 300\n");
    EXPECT_NE(messages.text().find("Opening handed.vorin\n"), std::string::npos) << messages.text();
    EXPECT_STREQ(panels().ttitle->text_value, "handed");
    EXPECT_STREQ(design::table().filter[0].title, "handed");
    EXPECT_EQ(design::table().filter[0].designed, 1);
}

TEST_F(DesignFileSession, HandedCoefficientsAreImportedUnderThePanelsAsTheyStand)
{
    const shell::Panels& p = shell::panels();
    std::filesystem::copy_file(std::filesystem::path(VORIN_FIXTURES) / "imported" / "ellip5.sos.csv",
                               dir_.path() / "e5.sos.csv");
    p.tgmin->real_value = -120;
    MessagesSince messages;
    platform::request_open("e5.sos.csv");
    play("move 300 300\n");
    EXPECT_NE(messages.text().find("Imported design: 5 poles, 5 zeros\n"), std::string::npos) << messages.text();
    EXPECT_STREQ(p.ttitle->text_value, "e5");
    EXPECT_EQ(p.tgmin->real_value, -120);
    EXPECT_EQ(p.spolynomial->value + p.sinverse->value + p.srational->value, 0);
    EXPECT_STREQ(p.mimported->label, "imported: no redesign");
    EXPECT_EQ(design::table().filter[0].designed, 1);
    EXPECT_EQ(design::table().filter[0].anadig, design::kBilinear);
    // "Design" cannot make it again: it says so and the design stays.
    play(click(button_place(p.bapplyapprox)));
    EXPECT_NE(messages.text().find("* Design 1 is imported: choose an approximation to design a filter in its place\n"),
              std::string::npos)
        << messages.text();
    EXPECT_EQ(design::table().filter[0].designed, 1);
    // Choosing an approximation makes it a design like any other.
    play(click(choice_place(p.spolynomial, 1)));
    EXPECT_STREQ(p.mimported->label, "");
}

}  // namespace
