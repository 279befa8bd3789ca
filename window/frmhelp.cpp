/*
 * Builds the help window from one static table of controls and reacts to its events. The
 * constructor hands the table to Form, then bindEvents routes each control's events by name to a
 * handler. Most handlers toggle the visibility of a hidden panel. optSnip_Click writes a snippet
 * into txtCode and records it in snippetIndex, and cmdRun_Click reads only that field to choose
 * its message, so the two share that state. Form_Load must run first: it enables Timer1, whose
 * ticks make the lblMenu link blink, and it moves the menu, gallery and code panels into place.
 */
#include "frmhelp.h"

#include "project.h"

using namespace Qt::Literals::StringLiterals;
using namespace host;

const FormDescription &FrmHelp::description()
{
    using enum Type;
    // Built once, on the first call, so every FrmHelp shares one table. Controls name their parent
    // with .container; the four optSnip entries share a name and differ only by .index 0–3.
    // Picture1 has autoSize set, so its box takes the size of video_still.bmp rather than its
    // listed 4230 x 3630.
    static const FormDescription window{
        .name = u"frmHelp"_s,
        .caption = u"Quorvel Help Module"_s,
        .clientWidth = 13080,
        .clientHeight = 7830,
        .controls = {
            {.name = u"txtLesson"_s, .type = TextBox, .left = 6960, .top = 4410, .width = 5115, .height = 1635,
             .tabIndex = 24, .visible = false, .scrollBars = ScrollBars::Vertical, .content = u":/lesson.txt"_s},
            {.name = u"txtConfig"_s, .type = TextBox, .left = 10275, .top = 6075, .width = 2745, .height = 1770,
             .tabIndex = 23, .visible = false, .content = u":/configuration.txt"_s},
            {.name = u"txtHelp"_s, .type = TextBox, .left = 6990, .top = 135, .width = 4095, .height = 1890,
             .tabIndex = 22, .visible = false, .content = u":/description.txt"_s},
            {.name = u"cmdHelp"_s, .type = CommandButton, .left = 11160, .top = 135, .width = 1215, .height = 495,
             .tabIndex = 20, .caption = u"Help"_s},
            {.name = u"Timer1"_s, .type = Timer, .interval = 500},
            {.name = u"cmdMenu"_s, .type = CommandButton, .left = 11160, .top = 750, .width = 1215, .height = 495,
             .tabIndex = 5, .caption = u"Menu"_s},
            {.name = u"Command4"_s, .type = CommandButton, .left = 11760, .top = 5640, .width = 1095, .height = 375,
             .tabIndex = 4, .caption = u"Exit"_s},
            {.name = u"picMenu"_s, .type = PictureBox, .left = 750, .top = 7425, .width = 9735, .height = 7095,
             .tabIndex = 6, .content = u":/start_screen.bmp"_s},
            {.name = u"Line1"_s, .type = Line, .container = u"picMenu"_s, .x1 = 165, .y1 = 3540, .x2 = 1185,
             .y2 = 3540, .foreColor = 0xFF0000},
            {.name = u"lblMenu"_s, .type = Label, .container = u"picMenu"_s, .left = 90, .top = 3330, .width = 1215,
             .height = 315, .tabIndex = 13, .caption = u"Problem 1"_s, .backColor = 0xFFFFFF, .foreColor = 0xFF0000,
             .font = Font{u"MS Sans Serif"_s, 9.75, 700}, .alignment = Alignment::Center},
            {.name = u"cmdGallery"_s, .type = CommandButton, .left = 11175, .top = 1350, .width = 1215,
             .height = 495, .tabIndex = 18, .caption = u"Gallery"_s, .toolTip = u"Complete Code Samples"_s},
            {.name = u"txtAnswer"_s, .type = TextBox, .left = 540, .top = 7305, .width = 10695, .height = 4095,
             .tabIndex = 17, .visible = false, .content = u":/complete_code.pg"_s},
            {.name = u"picGallery"_s, .type = PictureBox, .left = 795, .top = 7260, .width = 10815, .height = 3255,
             .tabIndex = 16, .visible = false, .content = u":/gallery.bmp"_s},
            {.name = u"cmdViewGallereyCode"_s, .type = CommandButton, .container = u"picGallery"_s, .left = 8295,
             .top = 330, .width = 1350, .height = 495, .tabIndex = 19, .caption = u"View Code"_s},
            {.name = u"cmdConfig"_s, .type = CommandButton, .left = 9000, .top = 6120, .width = 1215, .height = 495,
             .tabIndex = 15, .caption = u"View Config"_s},
            {.name = u"Picture1"_s, .type = PictureBox, .left = 120, .top = 120, .width = 4230, .height = 3630,
             .tabIndex = 14, .visible = false, .autoSize = true, .content = u":/video_still.bmp"_s},
            {.name = u"Frame1"_s, .type = Frame, .left = 5325, .top = 4350, .width = 1620, .height = 1680,
             .tabIndex = 7, .caption = u"Snippets"_s, .toolTip = u"Code Snippets"_s},
            {.name = u"optSnip"_s, .type = OptionButton, .container = u"Frame1"_s, .index = 3, .left = 120,
             .top = 1230, .width = 1215, .height = 375, .tabIndex = 11, .caption = u"Lesson 4"_s},
            {.name = u"optSnip"_s, .type = OptionButton, .container = u"Frame1"_s, .index = 2, .left = 135,
             .top = 885, .width = 1215, .height = 375, .tabIndex = 10, .caption = u"Lesson 3"_s},
            {.name = u"optSnip"_s, .type = OptionButton, .container = u"Frame1"_s, .index = 1, .left = 120,
             .top = 540, .width = 1215, .height = 375, .tabIndex = 9, .caption = u"Lesson 2"_s},
            {.name = u"optSnip"_s, .type = OptionButton, .container = u"Frame1"_s, .index = 0, .left = 120,
             .top = 240, .width = 1215, .height = 375, .tabIndex = 8, .caption = u"Lesson 1"_s},
            {.name = u"Command3"_s, .type = CommandButton, .left = 6960, .top = 4020, .width = 1095, .height = 375,
             .tabIndex = 3, .caption = u"View Lesson"_s, .toolTip = u"Exercises and Extended Assignments"_s},
            {.name = u"Command2"_s, .type = CommandButton, .left = 4560, .top = 3240, .width = 1695, .height = 375,
             .tabIndex = 2, .caption = u"View Help Video"_s},
            {.name = u"cmdRun"_s, .type = CommandButton, .left = 3465, .top = 5970, .width = 1695, .height = 375,
             .tabIndex = 1, .caption = u"Process Commands"_s},
            {.name = u"txtCode"_s, .type = TextBox, .left = 330, .top = 4320, .width = 4935, .height = 1575,
             .tabIndex = 0, .toolTip = u"Interactive Code Window"_s, .backColor = 0xE0E0E0},
            {.name = u"Label1"_s, .type = Label, .left = 11445, .top = 2265, .width = 720, .height = 240,
             .tabIndex = 21, .caption = u"ver 3.0"_s},
            {.name = u"Label2"_s, .type = Label, .left = 375, .top = 4065, .width = 1575, .height = 255,
             .tabIndex = 12, .caption = u"Enter Code"_s},
        },
    };
    return window;
}

FrmHelp::FrmHelp()
    : Form(description(), applicationTitle())
{
    // Binding follows construction, so each handler's `this` refers to a fully built form.
    bindEvents();
}

void FrmHelp::bindEvents()
{
    // Every handler takes the event's qint16 index, but only optSnip uses it, because the other
    // controls are single, not indexed.
    bind(u"frmHelp"_s, Event::Load, [this](qint16) { Form_Load(); });
    bind(u"Command4"_s, Event::Click, [this](qint16) { Command4_Click(); });
    // One binding serves all four option buttons; the index in the table (0 for "Lesson 1" up to 3
    // for "Lesson 4") arrives as `index`.
    bind(u"optSnip"_s, Event::Click, [this](qint16 index) { optSnip_Click(index); });
    bind(u"cmdRun"_s, Event::Click, [this](qint16) { cmdRun_Click(); });
    bind(u"cmdMenu"_s, Event::Click, [this](qint16) { cmdMenu_Click(); });
    bind(u"lblMenu"_s, Event::Click, [this](qint16) { lblMenu_Click(); });
    bind(u"Timer1"_s, Event::Timer, [this](qint16) { Timer1_Timer(); });
    bind(u"cmdGallery"_s, Event::Click, [this](qint16) { cmdGallery_Click(); });
    bind(u"cmdViewGallereyCode"_s, Event::Click, [this](qint16) { cmdViewGallereyCode_Click(); });
    bind(u"picGallery"_s, Event::Click, [this](qint16) { picGallery_Click(); });
    bind(u"cmdHelp"_s, Event::Click, [this](qint16) { cmdHelp_Click(); });
    bind(u"cmdConfig"_s, Event::Click, [this](qint16) { cmdConfig_Click(); });
    bind(u"Command3"_s, Event::Click, [this](qint16) { Command3_Click(); });
    bind(u"Command2"_s, Event::Click, [this](qint16) { Command2_Click(); });
}

void FrmHelp::Form_Load()
{
    // Starts at snippet 1 although txtCode begins empty, so Process Commands pressed before any
    // choice reports "Value is 3".
    snippetIndex = 1;
    // Without this the label never blinks, since nothing else enables Timer1.
    control(u"Timer1"_s).setEnabled(True);
    // The table places picMenu, picGallery and txtAnswer near the bottom of the 7830-high client
    // area; these calls bring them up to the working area. picMenu keeps its table visibility, so
    // the start screen shows at once.
    control(u"picMenu"_s).setTop(120);
    control(u"picMenu"_s).setLeft(285);
    control(u"picGallery"_s).setTop(120);
    control(u"picGallery"_s).setLeft(285);
    // picGallery, moved to top 120 with height 3255, reaches 3375, so txtAnswer at 3345 starts
    // along the gallery's lower edge, under the View Code button's panel.
    control(u"txtAnswer"_s).setTop(3345);
    control(u"txtAnswer"_s).setLeft(285);
}

void FrmHelp::Command4_Click()
{
    // Passes exit status 0 to endProgram.
    endProgram(0);
}

// Each choice writes its snippet, replacing whatever the code window holds,
// and only then records it.
void FrmHelp::optSnip_Click(qint16 index)
{
    // The tests are separate ifs, but the values differ, so at most one branch runs. An index
    // outside 0–3 leaves both the text and snippetIndex unchanged.
    if (index == 0) {
        control(u"txtCode"_s).setText(u"TEXT(\"Hello\");"_s);
        snippetIndex = 0;
    }
    if (index == 1) {
        control(u"txtCode"_s)
            .setText(u"$a1=3;\r\n"
                     u"BEGIN_TEXT\r\n"
                     u" Value is \\($a1\\);\r\n"
                     u"END_TEXT"_s);
        snippetIndex = 1;
    }
    if (index == 2) {
        control(u"txtCode"_s)
            .setText(u"$num1 = Real(3);\r\n"
                     u"$num2 = Real(4);\r\n"
                     u"BEGIN_TEXT\r\n"
                     u"The value of num1 = \\( $num1 \\);\r\n"
                     u"END_TEXT"_s);
        snippetIndex = 2;
    }
    if (index == 3) {
        // This text pairs with the "syntax error" entry that cmdRun_Click shows for index 3.
        control(u"txtCode"_s).setText(u"sample4"_s);
        snippetIndex = 3;
    }
}

// The run is simulated: the output depends on the snippet chosen, never on
// what the code window holds.
void FrmHelp::cmdRun_Click()
{
    // outputs[i] is the result for the snippet optSnip_Click writes at index i.
    static const QString outputs[]
        = {u"Hello"_s, u"Value is 3"_s, u"The value of num1 = 3"_s, u"syntax error"_s};
    const qint16 index = snippetIndex;
    // Guards the array read; snippetIndex is only ever set to 0–3 here, so this branch returns
    // only if that field is set by other code.
    if (index < 0 || index > 3)
        return;
    messageBox(outputs[index]);
}

void FrmHelp::cmdMenu_Click()
{
    Control &startScreen = control(u"picMenu"_s);
    // Toggles rather than shows, so one Menu click opens the start screen and the next closes it.
    startScreen.setVisible(Not(startScreen.visible()));
}

void FrmHelp::lblMenu_Click()
{
    // lblMenu lives inside picMenu, so a click on the link can only reach it while picMenu is
    // visible. Routing it through cmdMenu_Click therefore hides the start screen.
    cmdMenu_Click();
}

// Anything but white, a colour from elsewhere included, turns white.
void FrmHelp::Timer1_Timer()
{
    Control &link = control(u"lblMenu"_s);
    // The table starts the label at 0xFFFFFF, so the first tick switches it to 0x00FFFF. Each
    // later tick swaps the two values, one change per 500-unit Timer1 interval.
    if (link.backColor() == 0x00FFFFFF)
        link.setBackColor(0x0000FFFF);
    else
        link.setBackColor(0x00FFFFFF);
}

// Every click also closes the complete code, so it never shows without the gallery.
void FrmHelp::cmdGallery_Click()
{
    Control &gallery = control(u"picGallery"_s);
    gallery.setVisible(Not(gallery.visible()));
    // Hides rather than toggles, so opening the gallery never reveals the code box as well.
    control(u"txtAnswer"_s).setVisible(False);
}

void FrmHelp::cmdViewGallereyCode_Click()
{
    Control &completeCode = control(u"txtAnswer"_s);
    // Shows the same txtAnswer toggle as picGallery_Click, so the button and a click anywhere on
    // the gallery picture behave alike.
    completeCode.setVisible(Not(completeCode.visible()));
}

void FrmHelp::picGallery_Click()
{
    Control &completeCode = control(u"txtAnswer"_s);
    // The same toggle as cmdViewGallereyCode_Click; a second click on the picture hides the code
    // again.
    completeCode.setVisible(Not(completeCode.visible()));
}

void FrmHelp::cmdHelp_Click()
{
    Control &description = control(u"txtHelp"_s);
    // txtHelp starts hidden in the table, so the first Help click shows it.
    description.setVisible(Not(description.visible()));
}

void FrmHelp::cmdConfig_Click()
{
    Control &configuration = control(u"txtConfig"_s);
    // txtConfig starts hidden, so the first click shows the configuration.
    configuration.setVisible(Not(configuration.visible()));
}

void FrmHelp::Command3_Click()
{
    Control &lesson = control(u"txtLesson"_s);
    // txtLesson starts hidden, so the first View Lesson click shows it.
    lesson.setVisible(Not(lesson.visible()));
}

void FrmHelp::Command2_Click()
{
    Control &video = control(u"Picture1"_s);
    // Picture1 starts hidden, so the first View Help Video click shows the still and the next
    // hides it.
    video.setVisible(Not(video.visible()));
}
