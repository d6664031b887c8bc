// Building the measurements window and forwarding its buttons and keys to the window logic.
#include "measurements_window.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

#include "bindings.h"
#include "closing.h"
#include "file_saving.h"
#include "focus_frame.h"
#include "gases.h"
#include "measurement_cells.h"
#include "measurement_model.h"
#include "measurement_sizes.h"
#include "measurements.h"
#include "measurements_start.h"
#include "translation.h"
#include "zoom_style.h"

namespace kinetra {

namespace {

// The window's texts, each written once and translated where it is shown.
constexpr const char* kDelete = QT_TRANSLATE_NOOP("Kinetra", "&Delete");
constexpr const char* kClear = QT_TRANSLATE_NOOP("Kinetra", "C&lear all");
constexpr const char* kCopy = QT_TRANSLATE_NOOP("Kinetra", "&Copy");
constexpr const char* kSave = QT_TRANSLATE_NOOP("Kinetra", "&Save as CSV\u2026");
constexpr const char* kSuggestedFile = QT_TRANSLATE_NOOP("Kinetra", "measurements.csv");
// The save dialog's file types: commas and decimal points, which any program reads; and
// semicolons and decimal commas for a spreadsheet in a language that writes a decimal comma,
// named by the language of the read-outs' numbers.
constexpr const char* kCommaType = QT_TRANSLATE_NOOP("Kinetra", "CSV (comma, decimal point)");
constexpr struct {
    QLocale::Language language;
    const char* type;
} kSemicolonTypes[] = {
    {QLocale::German, QT_TRANSLATE_NOOP("Kinetra", "CSV for spreadsheets in German (semicolon, "
                                                   "decimal comma)")},
    {QLocale::French, QT_TRANSLATE_NOOP("Kinetra", "CSV for spreadsheets in French (semicolon, "
                                                   "decimal comma)")},
    {QLocale::Spanish, QT_TRANSLATE_NOOP("Kinetra", "CSV for spreadsheets in Spanish (semicolon, "
                                                    "decimal comma)")},
};
constexpr const char* kOtherSemicolonType =
    QT_TRANSLATE_NOOP("Kinetra", "CSV for spreadsheets with a decimal comma (semicolon, "
                                 "decimal comma)");
constexpr const char* kUnsavedQuestion =
    QT_TRANSLATE_NOOP("Kinetra", "Do you want to save the measurements before you exit?");
// Qt's Discard reads as "ignore" in some languages ("Ne pas tenir compte"); the button says
// what it throws away.
constexpr const char* kDiscard = QT_TRANSLATE_NOOP("Kinetra", "Discard rows");
// English writes one and many in two texts; each language gives both its own plural forms.
constexpr const char* kUnsavedDetail[] = {
    QT_TRANSLATE_N_NOOP("Kinetra",
                        "%n recorded measurement has not been saved. Without saving it is lost."),
    QT_TRANSLATE_N_NOOP("Kinetra", "%n recorded measurements have not been saved. Without saving "
                                   "they are lost.")};
constexpr const char* kClearQuestion =
    QT_TRANSLATE_NOOP("Kinetra", "Do you want to clear all measurements?");
constexpr const char* kClearDetail[] = {
    QT_TRANSLATE_N_NOOP("Kinetra", "%n recorded measurement has not been saved. If you clear the "
                                   "table, it is lost."),
    QT_TRANSLATE_N_NOOP("Kinetra", "%n recorded measurements have not been saved. If you clear the "
                                   "table, they are lost.")};
constexpr const char* kDeleteQuestion =
    QT_TRANSLATE_NOOP("Kinetra", "Do you want to delete the selected measurements?");
constexpr const char* kDeleteDetail =
    QT_TRANSLATE_NOOP("Kinetra", "Some of them have not been saved. If you delete them, they "
                                 "are lost.");
// The window's title with the number of rows in the table, so that it shows how many there are
// without a look into the table.
constexpr const char* kTitle[] = {QT_TRANSLATE_N_NOOP("Kinetra", "Measurements (%n row)"),
                                  QT_TRANSLATE_N_NOOP("Kinetra", "Measurements (%n rows)")};
constexpr const char* kSaveFailed =
    QT_TRANSLATE_NOOP("Kinetra", "The measurements could not be saved to %1.");
constexpr const char* kSaveFailedDetail =
    QT_TRANSLATE_NOOP("Kinetra", "%1\nThe table is kept as it was.");

constexpr Qt::WindowFlags kFrame = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                                   Qt::WindowCloseButtonHint;

QString Text(const char* text) { return QCoreApplication::translate(kTextContext, text); }

// A count of rows in one of the two texts, in the shown language's plural form.
QString CountText(const char* const (&texts)[2], std::size_t count) {
    const int n = static_cast<int>(count);
    return QCoreApplication::translate(kTextContext, texts[n == 1 ? 0 : 1], nullptr, n);
}

// The semicolon type's description, in the words of the language that the numbers follow.
QString SemicolonType() {
    // The read-outs' numbers follow the default locale: the language shown, or the system's.
    const QLocale::Language language = QLocale().language();
    for (const auto& t : kSemicolonTypes) {
        if (t.language == language) return Text(t.type);
    }
    return Text(kOtherSemicolonType);
}

QPushButton* AddButton(QHBoxLayout* row, QWidget* parent, const char* name, const char* caption) {
    auto* button = new QPushButton(Text(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    row->addWidget(button);
    return button;
}

// A key of this window and the button that does the same: the action it triggers lives in the
// window, so the key works wherever the focus is inside it.
QAction* AddWindowKey(QWidget* window, const char* caption, QKeySequence::StandardKey key,
                      QPushButton* button) {
    auto* action = new QAction(Text(caption), window);
    action->setShortcut(key);
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    window->addAction(action);
    QObject::connect(button, &QPushButton::clicked, action, &QAction::trigger);
    return action;
}

}  // namespace

MeasurementsWindowView::MeasurementsWindowView(TfMeasurements& form, const TfGases& gases,
                                               QWidget& mainWindow, QAction& record,
                                               Dispatcher& dispatcher)
    : QWidget(nullptr, kFrame), form_(form), main_(mainWindow), dispatcher_(dispatcher),
      record_(&record) {
    CloseThroughLogic(*this, form_, dispatcher_, true);
    setObjectName(ToQString(form.Name));
    setWindowTitle(CountText(kTitle, form.Table.Rows().size()));

    model_ = new MeasurementModel(form.Table, gases.DecimalSeparator, form.Texts, this);
    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("tvMeasurements"));
    table_->setModel(model_);
    cells_ = new MeasurementCells(*model_, table_);
    table_->setItemDelegate(cells_);
    // A row's texts change only with the separator; removed rows' texts are let go.
    connect(model_, &QAbstractItemModel::dataChanged, cells_, &MeasurementCells::Forget);
    connect(model_, &QAbstractItemModel::rowsRemoved, cells_, &MeasurementCells::Forget);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab goes on to the buttons, as everywhere else; the arrow keys move within the table.
    table_->setTabKeyNavigation(false);
    table_->setWordWrap(false);
    // Rows told apart by their shade rather than by a grid: the grid's lines cost a new row's
    // repaint as much as its texts.
    table_->setShowGrid(false);
    table_->setAlternatingRowColors(true);
    // The number is a column of its own; row heads would repeat it.
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setStretchLastSection(true);
    // A window built while zoomed measures its headings in the zoomed font.
    sizes_ = new MeasurementSizes(*table_, form.Texts.LawNames, ZoomStyle::ApplicationZoom());

    auto* buttons = new QHBoxLayout;
    btRecord_ = AddButton(buttons, this, "btRecord", kRecordText);
    btDelete_ = AddButton(buttons, this, "btDelete", kDelete);
    btClear_ = AddButton(buttons, this, "btClear", kClear);
    buttons->addStretch();
    btCopy_ = AddButton(buttons, this, "btCopy", kCopy);
    btSave_ = AddButton(buttons, this, "btSave", kSave);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table_);
    layout->addLayout(buttons);
    new FocusFrame(this);  // round the table or the button that has the focus

    TfMeasurements& f = form_;
    Dispatcher& d = dispatcher_;
    connect(btRecord_, &QPushButton::clicked, record_, &QAction::trigger);

    copy_ = AddWindowKey(this, kCopy, QKeySequence::Copy, btCopy_);
    connect(copy_, &QAction::triggered, this, [this, &f, &d] {
        const std::vector<std::size_t> rows = SelectedRows();
        d.Dispatch([&f, rows] {
            if (f.Table.Rows().empty()) return;
            QGuiApplication::clipboard()->setText(ToQString(f.CopyText(rows)));
        });
    });

    delete_ = AddWindowKey(this, kDelete, QKeySequence::Delete, btDelete_);
    connect(delete_, &QAction::triggered, this, [this, &f, &d] {
        const std::vector<std::size_t> rows = SelectedRows();
        if (!rows.empty()) d.Dispatch([&f, rows] { f.DeleteRows(rows); });
    });

    connect(btClear_, &QPushButton::clicked, this, [&f, &d] { d.Dispatch([&f] { f.btClearClick(); }); });
    AddHistoryKeys();
    connect(btSave_, &QPushButton::clicked, this, [&f, &d] { d.Dispatch([&f] { f.btSaveClick(); }); });
    connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { UpdateButtons(); });

    form.OnAskSave = [this] { return AskSave(); };
    form.OnAskClear = [this] { return AskClear(); };
    form.OnAskDelete = [this](std::size_t) { return AskDelete(); };
    form.OnSave = [this](const CsvFiles& files) { return Save(files); };

    move(form.Left, form.Top);
    resize(form.ClientWidth, form.ClientHeight);
    UpdateButtons();
}

MeasurementsWindowView::~MeasurementsWindowView() {
    // The window logic outlives its views.
    form_.OnAskSave = nullptr;
    form_.OnAskClear = nullptr;
    form_.OnAskDelete = nullptr;
    form_.OnSave = nullptr;
}

void MeasurementsWindowView::Sync() {
    if (model_->Sync() && isVisible()) table_->scrollToBottom();
    if (!form_.Table.Rows().empty()) sizes_->FitNumbers(form_.Table.Rows().back().Number);
    const QString title = CountText(kTitle, form_.Table.Rows().size());
    if (title != windowTitle()) setWindowTitle(title);
    UpdateButtons();
    presence_.Sync(*this, form_.Visible, form_.ShowCount);
}

void MeasurementsWindowView::ApplyZoom(const Zoom& zoom) {
    // The kept texts were laid out in the font before.
    cells_->Forget();
    sizes_->Apply(zoom);
}

void MeasurementsWindowView::AddHistoryKeys() {
    TfMeasurements& f = form_;
    Dispatcher& d = dispatcher_;
    for (bool back : {true, false}) {
        auto* action = new QAction(this);
        action->setObjectName(back ? QStringLiteral("acUndoRows") : QStringLiteral("acRedoRows"));
        action->setShortcuts(back ? QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Z)}
                                  : QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                                                        QKeySequence(Qt::CTRL | Qt::Key_Y)});
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(action);
        connect(action, &QAction::triggered, this, [&f, &d, back] {
            d.DispatchStep(back, [&f, back] { back ? f.UndoClick() : f.RedoClick(); });
        });
    }
}

std::vector<std::size_t> MeasurementsWindowView::SelectedRows() const {
    std::vector<std::size_t> rows;
    for (const QModelIndex& index : table_->selectionModel()->selectedRows()) {
        rows.push_back(static_cast<std::size_t>(index.row()));
    }
    return rows;
}

void MeasurementsWindowView::UpdateButtons() {
    const bool any = !form_.Table.Rows().empty();
    const bool selected = table_->selectionModel()->hasSelection();
    for (QPushButton* b : {btClear_, btCopy_, btSave_}) b->setEnabled(any);
    copy_->setEnabled(any);
    btDelete_->setEnabled(selected);
    delete_->setEnabled(selected);
}

SaveAnswer MeasurementsWindowView::AskSave() {
    QMessageBox box(QMessageBox::Warning, QGuiApplication::applicationDisplayName(),
                    Text(kUnsavedQuestion),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, &main_);
    box.setObjectName(QStringLiteral("saveQuestion"));
    box.setInformativeText(CountText(kUnsavedDetail, form_.Table.Unsaved()));
    box.button(QMessageBox::Discard)->setText(Text(kDiscard));
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save: return SaveAnswer::Save;
    case QMessageBox::Discard: return SaveAnswer::Discard;
    default: break;
    }
    return SaveAnswer::Cancel;
}

bool MeasurementsWindowView::AskClear() {
    QMessageBox box(QMessageBox::Warning, QGuiApplication::applicationDisplayName(),
                    Text(kClearQuestion), QMessageBox::Cancel, this);
    box.setObjectName(QStringLiteral("clearQuestion"));
    box.setInformativeText(CountText(kClearDetail, form_.Table.Unsaved()));
    QPushButton* clear = box.addButton(Text(kClear), QMessageBox::DestructiveRole);
    clear->setObjectName(QStringLiteral("clearAll"));
    // Enter keeps the rows: clearing them is the answer that cannot be taken back.
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    box.exec();
    return box.clickedButton() == clear;
}

bool MeasurementsWindowView::AskDelete() {
    QMessageBox box(QMessageBox::Warning, QGuiApplication::applicationDisplayName(),
                    Text(kDeleteQuestion), QMessageBox::Cancel, this);
    box.setObjectName(QStringLiteral("deleteQuestion"));
    box.setInformativeText(Text(kDeleteDetail));
    QPushButton* remove = box.addButton(Text(kDelete), QMessageBox::DestructiveRole);
    remove->setObjectName(QStringLiteral("deleteRows"));
    // As for Clear all: Enter keeps the rows.
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    box.exec();
    return box.clickedButton() == remove;
}

bool MeasurementsWindowView::Save(const CsvFiles& files) {
    QWidget* parent = isActiveWindow() ? static_cast<QWidget*>(this) : &main_;
    const QString suggested = QDir(SuggestedFolder(folder_)).filePath(Text(kSuggestedFile));
    QStringList types{Text(kCommaType)};
    if (!files.semicolon.empty()) types << SemicolonType();
    // Where the numbers are written with a decimal comma, the spreadsheet's own type comes first
    // to hand: it is the one that a spreadsheet in that language reads as numbers.
    int type = int(types.size()) - 1;
    const QString path = choose_ ? choose_(parent, suggested, types, type)
                                 : AskCsvFileName(parent, suggested, types, type);
    const std::string& csv = type == 1 && !files.semicolon.empty() ? files.semicolon : files.comma;
    if (path.isEmpty()) return false;
    folder_ = QFileInfo(path).absolutePath();
    const QString reason = SaveWhole(path, QByteArray::fromStdString(csv));
    if (reason.isEmpty()) return true;
    QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(),
                    Text(kSaveFailed).arg(QDir::toNativeSeparators(path)), QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("saveError"));
    box.setInformativeText(Text(kSaveFailedDetail).arg(reason));
    box.exec();
    return false;
}

void MeasurementsWindowView::Observe() { form_.InFront = IsInFront(*this); }

}  // namespace kinetra
