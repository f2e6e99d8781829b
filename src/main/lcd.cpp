#include "main/lcd.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <exception>

#include "about/info.h"
#include "version/program_version.h"
#include "instructions/anleitung.h"
#include "model/language_texts.h"
#include "main/runtime_flags.h"
#include "widgets/built_pictures.h"
#include "widgets/picture_on_show.h"
#include "widgets/pictures.h"
#include "widgets/port_combo_box.h"
#include "widgets/prog_check_box.h"
#include "widgets/track_bar.h"
#include "widgets/typing_limit.h"
#include "widgets/window_fonts.h"
#include "widgets/window_placement.h"
#include "ui_lcd.h"

namespace ro400 {

namespace {

// Fields and how many characters the user may type into each. Only typing
// is limited: the program may set longer texts (a read-out or a file can
// hold them), which a QLineEdit maximum length would cut.
struct TypingLimit {
    const char* field;
    int length;
};
constexpr TypingLimit kTypingLimits[] = {
    {"bst", 6}, {"pgood", 4}, {"uab", 3}, {"umin", 3}, {"umax", 3}, {"fehler1", 2}, {"fehler4", 5},
};

QColor colourOf(TextColour colour)
{
    // The application's palette, not the widget's: the widget's text colour
    // may be the red of an earlier message.
    const QPalette palette = QGuiApplication::palette();
    switch (colour) {
    case TextColour::Red: return QColor(255, 0, 0);
    case TextColour::Black:
        // Black on a dark window background could hardly be read; there the
        // palette's own text colour stands in.
        if (palette.color(QPalette::Window).lightness() < 128)
            break;
        return QColor(0, 0, 0);
    case TextColour::Grey: return QColor(128, 128, 128);
    case TextColour::WindowText: break;
    }
    return palette.color(QPalette::WindowText);
}

// Takes the controls placed outside the client area out of the focus chain:
// Tab must not reach what the user cannot see (Space on Button2 or Button3
// would send a raw test message). Their handlers stay callable.
void keepKeyboardOffHiddenControls(QWidget* client)
{
    for (QWidget* w : client->findChildren<QWidget*>()) {
        const QRect placed(w->mapTo(client, QPoint(0, 0)), w->size());
        if (!client->rect().intersects(placed))
            w->setFocusPolicy(Qt::NoFocus);
    }
}

}  // namespace

Tlcd::Tlcd(QWidget* parent) : QMainWindow(parent), ui(new Ui::Tlcd)
{
    // The controls' face before they exist, so each is born with it: changing
    // the font of a hundred existing controls costs start-up time per control.
    const QFont bold = windowFont(13, true);
    setFont(bold);
    ui->setupUi(this);
    reportError = [this](const QString& text) { QMessageBox::critical(this, windowTitle(), text); };

    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    move(3, 0);

    // Fonts: the window's default is small and plain; captions, fields and
    // buttons are bold; the warning marks are large red exclamation marks.
    // The client area keeps the bold face when the window's changes.
    ui->centralwidget->setFont(bold);
    setFont(windowFont(11));
    ui->hinweis->setFont(windowFont(11));
    ui->sw->setFont(windowFont(13));
    QFont mark = bold;
    mark.setPixelSize(16);
    for (QLabel* w : {ui->bst_warnung, ui->pgood_warnung, ui->fus0_warnung, ui->fus_warnung,
                      ui->umin_warnung, ui->umax_warnung}) {
        w->setFont(mark);
        setTextColour(w, TextColour::Red);
        w->hide();
    }

    // The client area is fixed; controls placed below it are never seen.
    ui->centralwidget->setFixedSize(1007, 671);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    keepKeyboardOffHiddenControls(ui->centralwidget);

    ui->Image1->setPixmap(builtPicture(banner(1007, 129), [] { return drawBanner(1007, 129); }));
    setPictureWhenShown(ui->vexa_logo, [] { return drawBanner(1006, 137); });
    ui->deutsch->setPixmap(drawGermanFlag(32));
    ui->englisch->setPixmap(drawEnglishFlag(32));
    ui->deutsch->setAlignment(Qt::AlignCenter);
    ui->englisch->setAlignment(Qt::AlignCenter);

    for (const TypingLimit& limit : kTypingLimits)
        limitTyping(findChild<QLineEdit*>(limit.field), limit.length);
    limitTyping(ui->comport->lineEdit(), 2);

    ui->Label9->hide();
    ui->TrackBar1->setRange(210, 290);
    ui->TrackBar1->setPageStep(10);
    ui->TrackBar1->setSingleStep(1);
    ui->TrackBar1->setTickInterval(10);
    ui->TrackBar1->setValue(240);
    ui->TrackBar1->setEnabled(false);
    ui->TrackBar1->setSliderVisible(false);
    setTextColour(ui->uout_text, TextColour::Grey);
    setTextColour(ui->Uout, TextColour::Grey);
    // Button1 has the focus first. From there Tab runs round the window in
    // the order of lcd.ui's tab stops: the buttons, the signal matrix row by
    // row, then the port, the flags and the fields top to bottom, back to
    // Button1 (port, flags, fields, buttons, matrix, read from the top).
    ui->Button1->setFocus();

    // The desktop's usual keys for the file commands and Exit, F1 for the
    // instructions; the captions stay as designed.
    ui->oeffne_datei->setShortcut(QKeySequence::Open);
    ui->speicher_datei->setShortcut(QKeySequence::Save);
    // Some platforms define no quit key (the offscreen one among them); the
    // X11 desktops' Ctrl+Q stands in there.
    const QKeySequence quit(QKeySequence::Quit);
    ui->Beenden1->setShortcut(quit.isEmpty() ? QKeySequence(Qt::CTRL | Qt::Key_Q) : quit);
    ui->Bedienung1->setShortcut(QKeySequence(Qt::Key_F1));

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(250);
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(1);
    Timer2->setSingleShot(true);
    Timer3 = new QTimer(this);
    Timer3->setObjectName(QStringLiteral("Timer3"));
    Timer3->setInterval(5000);
    Timer3->setSingleShot(true);

    wireControls();
    FormCreate();
    Timer2->start();
}

Tlcd::~Tlcd() { delete ui; }

void Tlcd::setSecondaryWindows(TInfo* info, Tanleitung* instructions)
{
    Info = info;
    anleitung = instructions;
}

void Tlcd::wireControls()
{
    auto on = [this](auto* sender, auto signal, void (Tlcd::*handler)()) {
        connect(sender, signal, this,
                [this, handler] { guarded([this, handler] { (this->*handler)(); }); });
    };
    on(Timer1, &QTimer::timeout, &Tlcd::Timer1Timer);
    on(Timer2, &QTimer::timeout, &Tlcd::Timer2Timer);
    on(Timer3, &QTimer::timeout, &Tlcd::Timer3Timer);
    on(ui->Info1, &QAction::triggered, &Tlcd::Info1Click);
    on(ui->Bedienung1, &QAction::triggered, &Tlcd::Bedienung1Click);
    on(ui->Beenden1, &QAction::triggered, &Tlcd::Beenden1Click);
    on(ui->oeffne_datei, &QAction::triggered, &Tlcd::open);
    on(ui->speicher_datei, &QAction::triggered, &Tlcd::save);
    on(ui->deutsch, &ClickableLabel::clicked, &Tlcd::deutschClick);
    on(ui->englisch, &ClickableLabel::clicked, &Tlcd::englischClick);
    on(ui->Button1, &QPushButton::clicked, &Tlcd::laden);
    on(ui->BTNexit, &QPushButton::clicked, &Tlcd::senden);
    on(ui->ZELKO, &QPushButton::clicked, &Tlcd::ladezelko);
    on(ui->Button2, &QPushButton::clicked, &Tlcd::sendefehler);
    on(ui->Button3, &QPushButton::clicked, &Tlcd::sendestring);
    // Checks read the field's current text, never the signal's argument:
    // a check that empties its own field runs again, nested, before the
    // outer call continues.
    on(ui->bst, &QLineEdit::textChanged, &Tlcd::check_bst);
    on(ui->pgood, &QLineEdit::textChanged, &Tlcd::check_pgood);
    on(ui->uab, &QLineEdit::textChanged, &Tlcd::check_fus);
    on(ui->umin, &QLineEdit::textChanged, &Tlcd::check_umin);
    on(ui->umax, &QLineEdit::textChanged, &Tlcd::check_umax);
    // Every selection change, the program's own included (a language
    // switch selects the first item after a rejected file); steps that hide
    // uab after selecting still end with it hidden.
    on(ui->fus, &QComboBox::currentIndexChanged, &Tlcd::fusChange);
    on(ui->TrackBar1, &QSlider::valueChanged, &Tlcd::TrackBar1Change);
    // An adapter plugged in since start-up gets its number in the list.
    on(ui->comport, &PortComboBox::popupAboutToShow, &Tlcd::refreshPortList);
}

void Tlcd::guarded(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& error) {
        reportError(QString::fromUtf8(error.what()));
    }
}

void Tlcd::FormCreate()
{
    deutschClick();
    ui->Image1->show();
    ui->vexa_logo->hide();
    line_monitor_present = 0;
}

void Tlcd::Timer2Timer()
{
    voltage_system = 400;
    config_present = 0;
    Timer2->stop();
}

void Tlcd::Timer3Timer()
{
    ui->Label9->hide();
    ui->Label9->clear();
    ui->sw->clear();
    Timer3->stop();
}

void Tlcd::Info1Click()
{
    if (!Info && makeSecondaryWindows)
        makeSecondaryWindows();
    if (!Info)
        return;
    Info->show();
    Info->raise();
    Info->setVersionLine(
        QStringLiteral("Version %1")
            .arg(QString::fromUtf8(kProgramVersion.data(), kProgramVersion.size())));
    Info->nameForScreenReaders(englishActive());
}

void Tlcd::Bedienung1Click()
{
    if (!anleitung && makeSecondaryWindows)
        makeSecondaryWindows();
    if (!anleitung)
        return;
    // Where it was placed (left 3, top 28 as designed, or where the user
    // left it), pulled inside the screen where the screen is smaller.
    if (!anleitung->isVisible()) {
        const QRect available = screen()->availableGeometry();
        anleitung->move(keptInside(anleitung->frameGeometry(), available));
    }
    anleitung->show();
    anleitung->raise();
}

void Tlcd::Beenden1Click() { close(); }

QString Tlcd::inSelectedLanguage(const BilingualText& text)
{
    const std::string_view s = text.in(englishActive());
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

void Tlcd::showStatus(const BilingualText& message, TextColour colour)
{
    ui->Label9->setText(inSelectedLanguage(message));
    setTextColour(ui->Label9, colour);
    ui->Label9->adjustSize();
    ui->Label9->show();
}

void Tlcd::setTextColour(QWidget* widget, TextColour colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colourOf(colour));
    palette.setColor(QPalette::Text, colourOf(colour));
    widget->setPalette(palette);
}

QCheckBox* Tlcd::signalBox(int index) const
{
    const std::string_view name = kSignalBoxes.at(index).name;
    return findChild<QCheckBox*>(QString::fromLatin1(name.data(), name.size()));
}

void Tlcd::setFieldText(QLineEdit* field, const QString& text)
{
    // setText emits textChanged only for a different text, which is exactly
    // when the field's check must run.
    field->setText(text);
}

RunTimeView Tlcd::runTimeView() const
{
    return {voltage_system, output_fixed,   load_mode,   line_monitor_present,
            input_error,    config_present, retry_count, port_name};
}

ConfigSnapshot Tlcd::snapshot() const
{
    ConfigSnapshot s;
    s.bst = ui->bst->text().toStdString();
    s.pgood = ui->pgood->text().toStdString();
    s.uab = ui->uab->text().toStdString();
    s.umin = ui->umin->text().toStdString();
    s.umax = ui->umax->text().toStdString();
    s.fusIndex = ui->fus->currentIndex();
    switch (ui->prog->checkState()) {
    case Qt::Checked: s.prog = Tick::Ticked; break;
    case Qt::Unchecked: s.prog = Tick::Unticked; break;
    case Qt::PartiallyChecked: s.prog = Tick::Grey; break;
    }
    s.trackBar = ui->TrackBar1->value();
    for (int i = 0; i < kSignalBoxCount; ++i)
        s.boxes[i] = signalBox(i)->isChecked();
    s.spgEnabled = ui->spg1->isEnabled();
    s.lineMonitorPresent = line_monitor_present != 0;
    s.outputFixed = output_fixed != 0;
    return s;
}

}  // namespace ro400
