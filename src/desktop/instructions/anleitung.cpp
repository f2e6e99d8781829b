/*
 * Builds the instructions window and turns clicks, keyboard focus and choices on its copied
 * controls into explanations. The constructor fixes fonts, colours and geometry; wireControls
 * connects signals and installs this window as event filter on controls without a fitting signal,
 * so eventFilter maps a press or a keyboard focus to that control's handler. Most handlers pass a
 * control name to explain(), which asks model_ for the explanation and copies its heading and
 * lines into the text labels. Timer1 asks the model on each tick; when it answers yes,
 * applyLanguage rewrites captions, combo items, notes, hints and accessible texts.
 */
#include "instructions/anleitung.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTimer>

#include "texts/explanation_texts.h"
#include "texts/instructions_texts.h"
#include "params/signal_boxes.h"
#include "widgets/accessible_names.h"
#include "widgets/built_pictures.h"
#include "widgets/picture_on_show.h"
#include "widgets/pictures.h"
#include "widgets/typing_limit.h"
#include "widgets/window_fonts.h"
#include "ui_anleitung.h"

namespace ro400 {
namespace {

// Builds a QString from exactly the view's bytes, so the view need not end in a terminating null.
QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Focus that the user moved with the keyboard (a mouse click has its own handler).
bool isKeyboardFocus(const QEvent* event)
{
    if (event->type() != QEvent::FocusIn)
        return false;
    // Only FocusIn events get here, so the event is a QFocusEvent; focus gained by a click or set
    // by the program gives false.
    const auto reason = static_cast<const QFocusEvent*>(event)->reason();
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
           || reason == Qt::ShortcutFocusReason;
}

void setCaption(QWidget* control, const QString& text)
{
    // Labels and buttons take the text; any other widget, or a null pointer from a failed lookup,
    // is left as it is.
    if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(text);
}

using Handler = void (Tanleitung::*)();

// Pairs a checkbox's object name with the member that explains it, so wireControls can connect all
// signal boxes in one loop.
struct SignalBoxHandler {
    std::string_view box;
    Handler handler;
};

// Each name here must match a checkbox in the form, which the assert in wireControls checks in
// debug builds.
constexpr SignalBoxHandler kSignalBoxHandlers[] = {
    {"portx_01", &Tanleitung::portx_01Click},
    {"portx_80", &Tanleitung::portx_80Click},
    {"port1_byte2_40", &Tanleitung::port1_byte2_40Click},
    {"port2_byte2_40", &Tanleitung::port2_byte2_40Click},
    {"port1_byte2_20", &Tanleitung::port1_byte2_20Click},
    {"port2_byte2_20", &Tanleitung::port2_byte2_20Click},
    {"port1_byte2_08", &Tanleitung::port1_byte2_08Click},
    {"port2_byte2_08", &Tanleitung::port2_byte2_08Click},
    {"port1_byte1_01", &Tanleitung::port1_byte1_01Click},
    {"port2_byte1_01", &Tanleitung::port2_byte1_01Click},
    {"port1_byte1_08", &Tanleitung::port1_byte1_08Click},
    {"port2_byte1_08", &Tanleitung::port2_byte1_08Click},
    {"port1_byte1_40", &Tanleitung::port1_byte1_40Click},
    {"port2_byte1_40", &Tanleitung::port2_byte1_40Click},
    {"port1_byte1_80", &Tanleitung::port1_byte1_80Click},
    {"port2_byte1_80", &Tanleitung::port2_byte1_80Click},
    {"portx_02", &Tanleitung::portx_02Click},
    {"portx_04", &Tanleitung::portx_04Click},
    {"port1_byte2_01", &Tanleitung::port1_byte2_01Click},
    {"port2_byte2_01", &Tanleitung::port2_byte2_01Click},
    {"port1_byte2_80", &Tanleitung::port1_byte2_80Click},
    {"port2_byte2_80", &Tanleitung::port2_byte2_80Click},
    {"port1_byte2_10", &Tanleitung::port1_byte2_10Click},
    {"port2_byte2_10", &Tanleitung::port2_byte2_10Click},
    {"spg1", &Tanleitung::spg1Click},
    {"spg4", &Tanleitung::spg4Click},
};

}  // namespace

Tanleitung::Tanleitung(SelectedLanguage& language, QWidget* parent)
    : QWidget(parent), model_(language), ui(new Ui::Tanleitung)
{
    ui->setupUi(this);
    // A top-level window with a fixed border and only a close box, even when
    // it has a parent.
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
                   | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(1007, 673);
    move(3, 28);

    // The program's narrow face at the design's sizes (8, 10 and 12 point),
    // so the captions fit their fixed places.
    const QList<QWidget*> controls = findChildren<QWidget*>();
    // The window's own font comes first; the loop then sets each control explicitly, so every
    // control gets windowFont whatever the form gave it.
    setFont(windowFont(11));
    for (QWidget* control : controls) {
        const QFont design = control->font();
        // Maps the designed point size to pixels: 12 and up gives 16, 10 or 11 gives 13, anything
        // below gives 11; a 9-point caption becomes 11 pixels, and a font set in pixels reports -1
        // and also gets 11. Bold is kept.
        const int pixels = design.pointSize() >= 12 ? 16 : design.pointSize() >= 10 ? 13 : 11;
        control->setFont(windowFont(pixels, design.bold()));
    }
    // One pixel smaller than the other plain texts: the longest explanation
    // lines would otherwise run past the fixed right edge of the window.
    for (QLabel* line : {ui->z1, ui->z2, ui->z3, ui->z4, ui->z5, ui->z6, ui->z7, ui->z8})
        line->setFont(windowFont(10));

    // Typing is limited to two characters; the items themselves stay whole.
    limitTyping(ui->comport->lineEdit(), 2);
    ui->comport->lineEdit()->setCursor(Qt::WhatsThisCursor);

    QPalette loadPalette = ui->Button1_a->palette();
    // The Load button's text is drawn in the link colour of its own palette.
    loadPalette.setColor(QPalette::ButtonText, loadPalette.color(QPalette::Link));
    ui->Button1_a->setPalette(loadPalette);

    QPalette markPalette = ui->bst_warnung->palette();
    // All six warning marks share one red palette taken from the first.
    markPalette.setColor(QPalette::WindowText, Qt::red);
    for (QLabel* mark : {ui->bst_warnung, ui->pgood_warnung, ui->fus0_warnung, ui->fus_warnung,
                         ui->umin_warnung, ui->umax_warnung})
        mark->setPalette(markPalette);

    wireControls();
    FormCreate();

    // Runs whether the window is shown or not, so a hidden window follows
    // every language switch too.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(InstructionsModel::kTickMs);
    connect(Timer1, &QTimer::timeout, this, &Tanleitung::Timer1Timer);
    Timer1->start();
}

Tanleitung::~Tanleitung() { delete ui; }

void Tanleitung::FormCreate()
{
    // Drawn when the window is first shown: until then it costs no memory.
    setPictureWhenShown(ui->Image1, [] {
        // Image1 gets the banner at 545 by 129 through builtPicture; vexa_logo3 gets one drawn 532
        // wide and stays hidden.
        return builtPicture(banner(545, 129), [] { return drawBanner(545, 129); });
    });
    setPictureWhenShown(ui->vexa_logo3,
                        [] { return drawBanner(532, 129); });  // stretched into its place
    ui->Image1->setVisible(true);
    ui->vexa_logo3->setVisible(false);
}

void Tanleitung::wireControls()
{
    // Controls whose presses or keyboard focus explain them; the port combo's line edit is listed
    // too, because presses into an editable combo reach its line edit rather than the combo.
    for (QObject* control : std::initializer_list<QObject*>{
             ui->bst, ui->pgood, ui->uab_a, ui->umin, ui->umax, ui->Port1_a, ui->Port4_a, ui->fus_a,
             ui->comport, ui->comport->lineEdit()})
        control->installEventFilter(this);

    // currentIndexChanged also fires on changes made by code, activated only on a user's choice;
    // the first explains, the second only updates visibility.
    connect(ui->fus_a, &QComboBox::currentIndexChanged, this, &Tanleitung::fus_aChange);
    connect(ui->fus_a, &QComboBox::activated, this, &Tanleitung::fus_aSelect);
    connect(ui->comport, &QComboBox::editTextChanged, this, &Tanleitung::comportChange);
    connect(ui->comport, &QComboBox::activated, this, &Tanleitung::comportSelect);
    connect(ui->prog_a, &QCheckBox::clicked, this, &Tanleitung::prog_aClick);
    connect(ui->Button1_a, &QAbstractButton::clicked, this, &Tanleitung::Button1_aClick);
    connect(ui->BTNexit_a, &QAbstractButton::clicked, this, &Tanleitung::BTNexit_aClick);
    connect(ui->ZELKO_a, &QAbstractButton::clicked, this, &Tanleitung::ZELKO_aClick);
    connect(ui->TrackBar1, &QSlider::valueChanged, this, &Tanleitung::TrackBar1Change);

    // One clicked connection per signal box from the table above.
    for (const auto& entry : kSignalBoxHandlers) {
        auto* box = findChild<QCheckBox*>(fromUtf8(entry.box));
        Q_ASSERT(box);
        connect(box, &QCheckBox::clicked, this, entry.handler);
    }
}

bool Tanleitung::eventFilter(QObject* watched, QEvent* event)
{
    // Only a press or a keyboard FocusIn triggers a handler; every other event passes through
    // untouched.
    const bool press = event->type() == QEvent::MouseButtonPress;
    if (watched == ui->fus_a) {
        if (press)
            fus_aClick();
        if (isKeyboardFocus(event))
            fus_aEnter();
    } else if (watched == ui->comport || watched == ui->comport->lineEdit()) {
        if (press)
            comportClick();
        if (isKeyboardFocus(event))
            comportEnter();
    } else if (press) {
        // Fields without a click or focus signal of their own: only a press explains them.
        if (watched == ui->bst)
            bstClick();
        else if (watched == ui->pgood)
            pgoodClick();
        else if (watched == ui->uab_a)
            uab_aClick();
        else if (watched == ui->umin)
            uminClick();
        else if (watched == ui->umax)
            umaxClick();
        else if (watched == ui->Port1_a)
            Port1_aClick();
        else if (watched == ui->Port4_a)
            Port4_aClick();
    }
    return QWidget::eventFilter(watched, event);  // the control still gets the event
}

// ---- Showing an explanation ----

void Tanleitung::explain(const char* control)
{
    // The model records which control is explained; showExplanation then reads its texts back.
    model_.explain(control);
    showExplanation();
}

void Tanleitung::showExplanation()
{
    const Explanation& explanation = model_.explanation();
    // All nine texts, so nothing of an earlier explanation remains.
    ui->ueberschrift->setText(fromUtf8(explanation.heading));
    // Heading into ueberschrift, line i into label z(i+1).
    QLabel* const lines[] = {ui->z1, ui->z2, ui->z3, ui->z4, ui->z5, ui->z6, ui->z7, ui->z8};
    for (std::size_t i = 0; i < explanation.lines.size(); ++i)
        lines[i]->setText(fromUtf8(explanation.lines[i]));
}

void Tanleitung::bstClick() { explain("bst"); }
void Tanleitung::pgoodClick() { explain("pgood"); }
void Tanleitung::uab_aClick() { explain("uab_a"); }
void Tanleitung::uminClick() { explain("umin"); }
void Tanleitung::umaxClick() { explain("umax"); }
void Tanleitung::prog_aClick() { explain("prog_a"); }
// Uout keeps its sample value: the copied slider sets nothing.
void Tanleitung::TrackBar1Change() { explain("TrackBar1"); }

// ---- Over-current combo ----

void Tanleitung::overcurrentVisibility()
{
    // The model decides from the selected index, -1 when nothing is selected, whether the
    // switch-off time applies.
    if (InstructionsModel::switchOffTimeShown(ui->fus_a->currentIndex())) {
        ui->uab_a->setVisible(true);
        ui->ueab_time_a->setVisible(true);
    } else {
        // Also with no item selected. The warning mark is only ever hidden.
        ui->uab_a->setVisible(false);
        ui->fus_warnung->setVisible(false);
        ui->ueab_time_a->setVisible(false);
    }
}

void Tanleitung::fus_aClick()
{
    // Visibility first, so the time field matches the item before its explanation is shown.
    overcurrentVisibility();
    explain("fus_a");
}
void Tanleitung::fus_aChange()
{
    overcurrentVisibility();
    explain("fus_a");
}
void Tanleitung::fus_aEnter()
{
    overcurrentVisibility();
    explain("fus_a");
}
// Only the visibility: a choice that changes the index explains through fus_aChange, and picking
// the same item again explains nothing.
void Tanleitung::fus_aSelect() { overcurrentVisibility(); }

// ---- Port choice ----

void Tanleitung::comportClick()
{
    // A click goes through the model's own port-click path rather than explain("comport"), which
    // typing, choosing and keyboard focus use.
    model_.explainPortClick();
    showExplanation();
}
void Tanleitung::comportChange() { explain("comport"); }
void Tanleitung::comportSelect() { explain("comport"); }
void Tanleitung::comportEnter() { explain("comport"); }

// ---- Buttons ----

void Tanleitung::Button1_aClick() { explain("Button1_a"); }
void Tanleitung::BTNexit_aClick() { explain("BTNexit_a"); }
void Tanleitung::ZELKO_aClick() { explain("ZELKO_a"); }

// ---- Signal-port matrix ----

void Tanleitung::Port1_aClick() { explain("Port1_a"); }
void Tanleitung::Port4_aClick() { explain("Port4_a"); }
void Tanleitung::portx_01Click() { explain("portx_01"); }
void Tanleitung::portx_80Click() { explain("portx_80"); }
void Tanleitung::port1_byte2_40Click() { explain("port1_byte2_40"); }
void Tanleitung::port2_byte2_40Click() { explain("port2_byte2_40"); }
void Tanleitung::port1_byte2_20Click() { explain("port1_byte2_20"); }
void Tanleitung::port2_byte2_20Click() { explain("port2_byte2_20"); }
void Tanleitung::port1_byte2_08Click() { explain("port1_byte2_08"); }
void Tanleitung::port2_byte2_08Click() { explain("port2_byte2_08"); }
void Tanleitung::port1_byte1_01Click() { explain("port1_byte1_01"); }
void Tanleitung::port2_byte1_01Click() { explain("port2_byte1_01"); }
void Tanleitung::port1_byte1_08Click() { explain("port1_byte1_08"); }
void Tanleitung::port2_byte1_08Click() { explain("port2_byte1_08"); }
void Tanleitung::port1_byte1_40Click() { explain("port1_byte1_40"); }
void Tanleitung::port2_byte1_40Click() { explain("port2_byte1_40"); }
void Tanleitung::port1_byte1_80Click() { explain("port1_byte1_80"); }
void Tanleitung::port2_byte1_80Click() { explain("port2_byte1_80"); }
void Tanleitung::portx_02Click() { explain("portx_02"); }
void Tanleitung::portx_04Click() { explain("portx_04"); }
void Tanleitung::port1_byte2_01Click() { explain("port1_byte2_01"); }
void Tanleitung::port2_byte2_01Click() { explain("port2_byte2_01"); }
void Tanleitung::port1_byte2_80Click() { explain("port1_byte2_80"); }
void Tanleitung::port2_byte2_80Click() { explain("port2_byte2_80"); }
void Tanleitung::port1_byte2_10Click() { explain("port1_byte2_10"); }
void Tanleitung::port2_byte2_10Click() { explain("port2_byte2_10"); }
void Tanleitung::spg1Click() { explain("spg1"); }
void Tanleitung::spg4Click() { explain("spg4"); }

// ---- SelectedLanguage follow-up ----

void Tanleitung::Timer1Timer()
{
    // The model gets the window's visibility and answers whether the texts are to be rewritten
    // now; only then is its current language applied.
    if (model_.Timer1Timer(isVisible()))
        applyLanguage(model_.english());
}

void Tanleitung::applyLanguage(bool english)
{
    // One pass over the window's controls instead of a search per text: the
    // texts name about a hundred of them.
    QHash<QString, QWidget*> byName;
    // Objects with the same name keep the last one found, since insert replaces the earlier entry.
    for (QWidget* control : findChildren<QWidget*>())
        byName.insert(control->objectName(), control);
    // An unknown name yields a null pointer, which setCaption ignores.
    auto control = [&byName](std::string_view name) { return byName.value(fromUtf8(name)); };

    for (const auto& caption : kInstructionCaptions)
        setCaption(control(caption.control), fromUtf8(caption.in(english)));

    rebuildOvercurrentItems(english);

    for (const auto& note : kInstructionNotes) {
        // The note for the window itself becomes the title, not a caption.
        if (note.control == "anleitung")
            setWindowTitle(fromUtf8(note.in(english)));
        else
            setCaption(control(note.control), fromUtf8(note.in(english)));
    }

    // Refills heading and lines from the model's current explanation, so the text area follows the
    // switch too.
    showExplanation();

    for (const auto& hint : kInstructionHints)
        control(hint.control)->setToolTip(fromUtf8(hint.in(english)));

    // After the captions: the names of fields and signal boxes are read from them.
    applyAccessibleTexts(this, controls::Window::anleitung, english);
}

void Tanleitung::rebuildOvercurrentItems(bool english)
{
    // Exchanging the items is no user action: no handler may run.
    const QSignalBlocker quiet(ui->fus_a);
    // The index is kept across clear(): with item 2 selected, the rebuilt list selects item 2
    // again; no selection (-1) becomes item 0.
    const int selected = ui->fus_a->currentIndex();
    // clear() and addItem would otherwise emit currentIndexChanged and run fus_aChange, replacing
    // the shown explanation.
    ui->fus_a->clear();
    for (const auto& item : kOvercurrentItems)
        ui->fus_a->addItem(fromUtf8(item.in(english)));
    ui->fus_a->setCurrentIndex(selected < 0 ? 0 : selected);
}

}  // namespace ro400
