/*
 * Shows the stored preferences and sends changes back by three routes. A click on a Settings box
 * sets its option at once, a typed program name is offered to the stored list when its field loses
 * the focus, and OK applies the whole form. fill() writes a PreferencesForm into the controls and
 * form() reads one back, so a new setting needs a line in both. The commands run through the main
 * window. m_programTyped links typing, filling and leaving the name field, so that only typed
 * names are offered.
 */
#include "preferencesdialog.h"

#include "commands/karvencommands.h"
#include "commands/tools/preferencescommands.h"
#include "windows/designname.h"
#include "windows/fittedsize.h"
#include "windows/mainwindow.h"
#include "windows/screenplacement.h"
#include "windows/secondarywindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace karven {

using namespace Qt::Literals::StringLiterals;

PreferencesDialog::PreferencesDialog(KarvenCommands& commands, MainWindow& mainWindow)
    : QDialog(&mainWindow), m_commands(commands), m_main(mainWindow)
{
    setObjectName(u"frmOptions"_s);
    setWindowTitle(tr("Karven Preferences"));
    setProperty("helpContext", 1032);
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    // The main window's font before the layout, which measures texts in it.
    m_link = new SecondaryWindowLink(this, mainWindow, {.hintsFromSettingsBox = true});
    // The controls must exist before fill() writes to them and addHints() hands them on.
    buildLayout();
    m_main.run([this] { fill(m_commands.preferences.currentForm()); }, this);
    addHints();
    keepFitted(this, QSize(717, 359));
    centreOnScreen(this);
}

void PreferencesDialog::buildLayout()
{
    PreferencesControls& c = m_controls;
    c.settingsGroup = named(new QGroupBox(tr("Settings"), this), u"GroupBox1"_s);
    struct Box
    {
        // A pointer to member names the slot in m_controls that receives the new box, so one loop
        // can build all six and still leave each under its own name.
        QCheckBox* PreferencesControls::*box;
        QString name;
        QString caption;
        SettingsBox option;
    };
    using P = PreferencesControls;
    const Box boxes[] = {
        {&P::adjustScrolling, u"AdjustScrolling1"_s, tr("&Adjust Listbox Bottom"),
         SettingsBox::AdjustScrolling},
        {&P::makeBackup, u"MakeBackup1"_s, tr("Prompt for &Backup"), SettingsBox::MakeBackup},
        {&P::logComments, u"PromptforLogComments1"_s, tr("Prompt for &Comments"),
         SettingsBox::PromptForLogComments},
        {&P::showHints, u"ShowHints1"_s, tr("Show &Hints"), SettingsBox::ShowHints},
        {&P::statusBar, u"StatusBar1"_s, tr("Show Status &Bar"), SettingsBox::StatusBar},
        {&P::speedButtons, u"SpeedButtonsOn"_s, tr("Show &Speed Buttons"),
         SettingsBox::SpeedButtons},
    };
    auto* settingsColumn = new QVBoxLayout(c.settingsGroup);
    for (const Box& b : boxes) {
        auto* box = named(new QCheckBox(b.caption, c.settingsGroup), b.name);
        settingsColumn->addWidget(box);
        // Copied out of the array, because boxes[] is gone when buildLayout() returns while the
        // click handler lives as long as its box.
        const SettingsBox option = b.option;
        // A click, not a change by the program: only the user's clicks set options.
        connect(box, &QCheckBox::clicked, this, [this, option](bool checked) {
            // Run through the main window, whose refresh takes the hints along.
            m_main.run(
                [this, option, checked] { m_commands.preferences.setSettingsBox(option, checked); },
                this);
        });
        // For the first entry this sets c.adjustScrolling.
        c.*b.box = box;
    }
    settingsColumn->addStretch(1);

    c.program = named(new QComboBox(this), u"Edit3"_s);
    c.program->setEditable(true);
    // The list changes only when the focus leaves the field, and then through the settings.
    c.program->setInsertPolicy(QComboBox::NoInsert);
    c.program->setProperty("helpContext", 1019);
    // The box has the focus and hands it on to its field, so the box's own leaving counts.
    c.program->installEventFilter(this);
    c.startMode = named(new QComboBox(this), u"ComboBox1"_s);
    // Editable, so the mode may be a text that is not in the list; fill() and form() therefore
    // work with the text, not with an index.
    c.startMode->setEditable(true);
    c.startMode->setInsertPolicy(QComboBox::NoInsert);
    c.startMode->addItems(PreferencesCommands::startModes());
    c.programPath = named(new QLineEdit(this), u"Edit5"_s);
    c.parameters = named(new QLineEdit(this), u"Edit4"_s);
    c.paramsAfterFile = named(new QCheckBox(tr("Params &Follow"), this), u"ParAftFile"_s);
    c.waitState = named(new QCheckBox(tr("Conflict Chec&king"), this), u"WaitState"_s);
    // Any change of the program's name, typed or picked, empties its path.
    connect(c.program, &QComboBox::editTextChanged, c.programPath, &QLineEdit::clear);
    // Only a typed name is added to the list: one shown from the settings is not.
    connect(c.program->lineEdit(), &QLineEdit::textEdited, this, [this] { m_programTyped = true; });

    auto* fields = new QGridLayout;
    auto label = [this](const QString& text, QWidget* buddy) {
        auto* l = new QLabel(text, this);
        l->setBuddy(buddy);
        return l;
    };
    // Labels stand in the even rows with their fields in the row below; the path and the
    // parameters span both columns.
    fields->addWidget(label(tr("Name of Custom Command "), c.program), 0, 0);
    fields->addWidget(label(tr("Command Startup Mode"), c.startMode), 0, 1);
    fields->addWidget(c.program, 1, 0);
    fields->addWidget(c.startMode, 1, 1);
    fields->addWidget(label(tr("Custom Command Path Specification"), c.programPath), 2, 0, 1, 2);
    fields->addWidget(c.programPath, 3, 0, 1, 2);
    fields->addWidget(label(tr("Command Line Parameters"), c.parameters), 4, 0, 1, 2);
    fields->addWidget(c.parameters, 5, 0, 1, 2);
    auto* switches = new QHBoxLayout;
    switches->addWidget(c.paramsAfterFile);
    switches->addWidget(c.waitState);
    switches->addStretch(1);
    fields->addLayout(switches, 6, 0, 1, 2);
    // Row 7 is empty and takes the spare height, which keeps the fields together at the top.
    fields->setRowStretch(7, 1);
    fields->setColumnStretch(0, 3);
    fields->setColumnStretch(1, 2);

    c.logGroup = named(new QGroupBox(tr("Master Logfile"), this), u"GroupBox2"_s);
    c.logGroup->setProperty("helpContext", 1006);
    c.logFile = named(new QLineEdit(c.logGroup), u"Edit1"_s);
    auto* logRow = new QHBoxLayout(c.logGroup);
    logRow->addWidget(c.logFile);

    c.ok = named(new QPushButton(tr("OK"), this), u"OKBtn"_s);
    // Enter in one of the line fields presses the dialog's default button.
    c.ok->setDefault(true);
    c.cancel = named(new QPushButton(tr("Cancel"), this), u"CancelBtn"_s);
    connect(c.ok, &QPushButton::clicked, this, &PreferencesDialog::okClicked);
    connect(c.cancel, &QPushButton::clicked, this, &PreferencesDialog::cancelClicked);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(c.ok);
    buttons->addWidget(c.cancel);

    auto* top = new QHBoxLayout;
    top->addWidget(c.settingsGroup);
    top->addLayout(fields, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(c.logGroup);
    layout->addLayout(buttons);
}

void PreferencesDialog::fill(const PreferencesForm& f)
{
    PreferencesControls& c = m_controls;
    // A name from the settings is not a typed one. setEditText() below does not emit textEdited,
    // so the flag stays down until the user types.
    m_programTyped = false;
    c.logFile->setText(f.logFile);
    // Filling an empty box makes its first entry current and shows it. With A and B in the list
    // and C as the custom program, the field shows A until setEditText() puts C there, so the name
    // has to follow the list.
    c.program->clear();
    c.program->addItems(f.programs);
    c.program->setEditText(f.customProgram);
    c.parameters->setText(f.parameters);
    c.startMode->setEditText(f.startMode);
    // After the program's name, whose change empties it.
    c.programPath->setText(f.programPath);
    // setChecked() emits no clicked(). If it did, fill() would start further runs of commands
    // inside the run that called it.
    c.adjustScrolling->setChecked(f.adjustScrolling);
    c.makeBackup->setChecked(f.makeBackup);
    c.logComments->setChecked(f.promptForLogComments);
    c.showHints->setChecked(f.showHints);
    c.statusBar->setChecked(f.statusBar);
    c.speedButtons->setChecked(f.speedButtons);
    c.paramsAfterFile->setChecked(f.paramsAfterFile);
    c.waitState->setChecked(f.waitForProgram);
}

// Takes the controls as they stand and checks nothing. It is the counterpart of fill() and leaves
// the dialog unchanged.
PreferencesForm PreferencesDialog::form() const
{
    const PreferencesControls& c = m_controls;
    PreferencesForm f;
    f.logFile = c.logFile->text();
    f.customProgram = c.program->currentText();
    // These are the entries of the list, not the text in the field: a typed name that has not
    // joined the list is found in customProgram only.
    for (int i = 0; i < c.program->count(); ++i)
        f.programs.append(c.program->itemText(i));
    f.parameters = c.parameters->text();
    f.startMode = c.startMode->currentText();
    f.programPath = c.programPath->text();
    f.adjustScrolling = c.adjustScrolling->isChecked();
    f.makeBackup = c.makeBackup->isChecked();
    f.promptForLogComments = c.logComments->isChecked();
    f.showHints = c.showHints->isChecked();
    f.statusBar = c.statusBar->isChecked();
    f.speedButtons = c.speedButtons->isChecked();
    f.paramsAfterFile = c.paramsAfterFile->isChecked();
    f.waitForProgram = c.waitState->isChecked();
    return f;
}

void PreferencesDialog::addHints()
{
    const PreferencesControls& c = m_controls;
    const std::pair<QWidget*, QString> hints[] = {
        {c.program, tr("Pick/Enter|Select or type in name of executable")},
        {c.startMode, tr("Editor Startup|Startup condition of editor")},
        {c.programPath, tr("Program Path|Full path including drive for custom command")},
        {c.parameters, tr("Parameters|Filename or other command line arguments and options")},
        {c.paramsAfterFile,
         tr("Follow/Precede|Parameters follow or precede the filename in command")},
        {c.waitState, tr("Check Instances|Check to see if previous instance already running")},
    };
    for (const auto& [control, hint] : hints)
        m_link->addHint(control, hint);
}

// Offers the typed name to the stored list and shows the list that comes back. With A and B in the
// box and C typed, the command gets the list A, B and the name C; if it returns A, B, C, the box
// is refilled and C becomes current.
void PreferencesDialog::programNameLeft()
{
    QComboBox* program = m_controls.program;
    QStringList offered;
    for (int i = 0; i < program->count(); ++i)
        offered.append(program->itemText(i));
    const QString name = program->currentText();
    // Lowered before the command runs, so that another loss of focus meanwhile does not offer the
    // same name again.
    m_programTyped = false;
    // The captures are references to locals, so the function must have run by the time run()
    // returns.
    m_main.run(
        [&] {
            const std::optional<QStringList> stored =
                m_commands.preferences.offerProgramName(offered, name);
            // No list came back, so the box keeps its entries and its text.
            if (!stored)
                return;
            // Refilled by the program: no change of the name, so the path stays.
            const QSignalBlocker quiet(program);
            program->clear();
            program->addItems(*stored);
            // indexOf() gives -1 for a name the list does not hold, which leaves no entry current
            // and the field empty. setEditText() then puts the name back, so it stays visible
            // either way.
            program->setCurrentIndex(int(stored->indexOf(name)));
            program->setEditText(name);
        },
        this);
}

void PreferencesDialog::okClicked()
{
    // Read once before the run, so apply() gets what the controls held when OK was pressed, even
    // if they change during the command.
    const PreferencesForm f = form();
    m_main.run([&] { m_commands.preferences.apply(f); }, this);
    // Comes last, since the dialog frees itself once it is closed.
    close();
}

// Puts the stored values back into the controls and closes. Nothing is undone in the settings: a
// Settings box clicked earlier has already set its option, and currentForm() is read after that.
void PreferencesDialog::cancelClicked()
{
    m_main.run([this] { fill(m_commands.preferences.currentForm()); }, this);
    close();
}

// Watches the program box for the moment the user is done with the name. Typing a name and
// pressing Tab leads to programNameLeft(); picking an entry without typing does not, as the flag
// is still down. The event is passed on in each case, so the box handles its loss of focus as
// usual.
bool PreferencesDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Opening the field's own list moves the focus for a moment; that is no leaving.
    if (watched == m_controls.program && event->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason && m_programTyped)
        programNameLeft();
    return QDialog::eventFilter(watched, event);
}

} // namespace karven
