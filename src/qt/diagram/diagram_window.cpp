// Building the diagram window's chart and keeping it in step with the window logic.
#include "diagram_window.h"

#include <cmath>

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QCategoryAxis>
#include <QChart>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QVBoxLayout>

#include <vector>

#include "bindings.h"
#include "closing.h"
#include "diagram.h"
#include "diagram_canvas.h"
#include "diagram_picture.h"
#include "focus_frame.h"
#include "gases.h"
#include "measurements.h"
#include "pick_list_name.h"
#include "narrow_font.h"
#include "readable_colours.h"
#include "recorded_points.h"
#include "translation.h"
#include "zoom_style.h"

namespace kinetra {

namespace {

// The window's own texts, each written once and translated where it is shown.
constexpr const char* kFormLabel = QT_TRANSLATE_NOOP("Kinetra", "&Form:");
constexpr const char* kWidthLabel = QT_TRANSLATE_NOOP("Kinetra", "Picture &width:");
constexpr const char* kWindowSize = QT_TRANSLATE_NOOP("Kinetra", "as the window");
constexpr const char* kPixels = QT_TRANSLATE_NOOP("Kinetra", " px");
constexpr const char* kCopy = QT_TRANSLATE_NOOP("Kinetra", "&Copy");
constexpr const char* kSavePicture = QT_TRANSLATE_NOOP("Kinetra", "Save &Picture\u2026");
constexpr const char* kSuggestedFile = QT_TRANSLATE_NOOP("Kinetra", "diagram.png");
constexpr const char* kPngFiles = QT_TRANSLATE_NOOP("Kinetra", "PNG pictures (*.png)");
constexpr const char* kSvgFiles = QT_TRANSLATE_NOOP("Kinetra", "SVG pictures (*.svg)");
constexpr const char* kSaveFailed =
    QT_TRANSLATE_NOOP("Kinetra", "The picture could not be saved to %1.");

constexpr Qt::WindowFlags kFrame = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                                   Qt::WindowCloseButtonHint;

constexpr double kLineContrast = 3.0;  // a line or point against the plot's background

// The fitted line of the present held values: green, apart from the curve and the points.
const QColor kFitColour(0, 130, 60);
constexpr int kMostWidth = 10000;  // pixels across, the widest picture offered

QString Text(const char* text) { return QCoreApplication::translate(kTextContext, text); }

QCategoryAxis* NewAxis() {
    auto* axis = new QCategoryAxis;
    // Each label stands at its value, as on a value axis.
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    return axis;
}

void ShowAxis(QCategoryAxis& axis, const DiagramAxis& a) {
    for (const QString& label : axis.categoriesLabels()) axis.remove(label);
    axis.setRange(a.Min, a.Max);
    axis.setStartValue(a.Min);
    for (const AxisTick& t : a.Ticks) axis.append(ToQString(t.Label), t.Value);
    axis.setTitleText(ToQString(a.Title));
}

void ShowPoints(QLineSeries& series, const std::vector<PlotPoint>& line) {
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(line.size()));
    for (const PlotPoint& p : line) points.append(QPointF(p.X, p.Y));
    series.replace(points);
}

QColor LineColour(int group) {
    return group == kPresentGroup ? kFitColour : RecordedPoints::GroupFill(group).darker(130);
}

}  // namespace

DiagramWindowView::DiagramWindowView(TfDiagram& form, const TfGases& gases,
                                     const TfMeasurements& measurements, Dispatcher& dispatcher)
    : QWidget(nullptr, kFrame), form_(form), gases_(gases), measurements_(measurements),
      dispatcher_(dispatcher) {
    CloseThroughLogic(*this, form_, dispatcher_, true);
    setObjectName(ToQString(form.Name));
    setWindowTitle(Translated(form.Caption));

    // A window built while zoomed takes the application's zoomed font into its chart.
    const Zoom builtAt = ZoomStyle::ApplicationZoom();
    canvas_ = new DiagramCanvas(this, builtAt);
    canvas_->setObjectName(QStringLiteral("chDiagram"));
    // The chart takes the focus, so that the window's keys reach it.
    canvas_->setFocusPolicy(Qt::StrongFocus);
    canvas_->setAccessibleName(Translated(form.Caption));
    QChart& chart = canvas_->Chart();
    curve_ = new QLineSeries;
    extension_ = new QLineSeries;
    chart.addSeries(curve_);
    chart.addSeries(extension_);
    // The chart's own blue, darkened where it would not stand out 3:1 from the plot's
    // background, as a line that carries the law must.
    curve_->setColor(ReadableOn(curve_->color(), canvas_->PlotBackground(), kLineContrast));
    for (QLineSeries*& fit : fits_) {
        fit = new QLineSeries;
        chart.addSeries(fit);
    }
    // The law's line beyond the sliders: the curve's own pen, dashed.
    QPen dashed = curve_->pen();
    dashed.setStyle(Qt::DashLine);
    extension_->setPen(dashed);
    for (int group = 0; group <= kMutedGroups; ++group) {
        QPen pen = curve_->pen();
        pen.setColor(LineColour(group));
        pen.setWidthF(group == kPresentGroup ? pen.widthF() : pen.widthF() * 0.75);
        fits_[static_cast<std::size_t>(group)]->setPen(pen);
    }
    axisX_ = NewAxis();
    axisY_ = NewAxis();
    chart.addAxis(axisX_, Qt::AlignBottom);
    chart.addAxis(axisY_, Qt::AlignLeft);
    for (QAbstractSeries* series : chart.series()) {
        series->attachAxis(axisX_);
        series->attachAxis(axisY_);
    }
    chartZoom_.emplace(chart, builtAt);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    tools_ = BuildTools();
    layout->addWidget(tools_);
    layout->addWidget(canvas_, 1);
    new FocusFrame(tools_);  // round the tool that has the focus; the chart frames itself

    move(form.Left, form.Top);
    resize(form.ClientWidth, form.ClientHeight);
}

QWidget* DiagramWindowView::BuildTools() {
    auto* tools = new QWidget(this);
    // A window zoomed small keeps the size the zoom gives it: the row is cut at its right.
    tools->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(tools);
    auto* formLabel = new QLabel(Text(kFormLabel), tools);
    cbForm_ = new QComboBox(tools);
    cbForm_->setObjectName(QStringLiteral("cbForm"));
    cbForm_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    formLabel->setBuddy(cbForm_);
    KeepPickListName(*cbForm_);  // named "Form", the chosen form its value and text
    row->addWidget(formLabel);
    row->addWidget(cbForm_);
    row->addStretch(1);
    auto* widthLabel = new QLabel(Text(kWidthLabel), tools);
    sbWidth_ = new QSpinBox(tools);
    sbWidth_->setObjectName(QStringLiteral("sbPictureWidth"));
    sbWidth_->setRange(0, kMostWidth);
    sbWidth_->setSingleStep(100);
    sbWidth_->setSpecialValueText(Text(kWindowSize));
    sbWidth_->setSuffix(Text(kPixels));
    widthLabel->setBuddy(sbWidth_);
    row->addWidget(widthLabel);
    row->addWidget(sbWidth_);
    btCopy_ = new QPushButton(Text(kCopy), tools);
    btCopy_->setObjectName(QStringLiteral("btCopyPicture"));
    btSavePicture_ = new QPushButton(Text(kSavePicture), tools);
    btSavePicture_->setObjectName(QStringLiteral("btSavePicture"));
    row->addWidget(btCopy_);
    row->addWidget(btSavePicture_);

    // Ctrl+C anywhere in the window copies the picture, as the button does.
    auto* copy = new QAction(Text(kCopy), this);
    copy->setObjectName(QStringLiteral("acCopyPicture"));
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(copy);
    connect(copy, &QAction::triggered, this, [this] { CopyPicture(); });
    connect(btCopy_, &QPushButton::clicked, copy, &QAction::trigger);
    connect(btSavePicture_, &QPushButton::clicked, this, [this] { AskAndSavePicture(); });

    connect(cbForm_, &QComboBox::activated, this, [this] {
        if (!formsLaw_) return;
        TfDiagram& form = form_;
        const Law law = *formsLaw_;
        // Read, don't trust the argument: the list's selection as it is now.
        const int index = cbForm_->currentIndex();
        if (index < 0) return;
        dispatcher_.Dispatch([&form, law, index] { form.ChooseForm(law, std::size_t(index)); },
                             cbForm_);
    });
    return tools;
}

QChart* DiagramWindowView::Chart() const { return &canvas_->Chart(); }

QSize DiagramWindowView::LeastSize() const {
    // Smaller, the chart cuts its axes' labels and titles at every zoom from 60 % to 100 %.
    const QSize chart(400, 360);
    return chart.expandedTo(QSize(static_cast<int>(std::ceil(toolsWidth_ / zoomFactor_)), 0));
}

void DiagramWindowView::ApplyZoom(const Zoom& zoom) {
    chartZoom_->Apply(zoom);
    canvas_->SetZoom(zoom);
    zoomFactor_ = zoom.Factor();
    FitTools();
}

void DiagramWindowView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FitTools();
}

void DiagramWindowView::FitTools() {
    QLayout* row = tools_->layout();
    // The row's own font is only the fit's: it starts from the window's again each time.
    QFont inherited = font();
    inherited.setResolveMask(0);
    bool first = true;
    NarrowFont(*tools_, inherited, width(), zoomFactor_, [this, row, &first] {
        row->invalidate();
        const int needed = row->sizeHint().width();
        if (first) toolsWidth_ = needed;  // measured in the window's own font
        first = false;
        return needed;
    });
    // Placed in the fitted font now, not once the event loop gets to the row's request.
    row->activate();
}

void DiagramWindowView::Sync() {
    if (form_.Visible) {
        const LawDiagram d = DiagramOf(gases_, measurements_.Texts, form_.Forms);
        ShowForms(d.Mode, d.Form);
        if (!shown_ || *shown_ != d) ShowDiagram(d);
        ShowRecorded(d);
    }
    presence_.Sync(*this, form_.Visible, form_.ShowCount);
}

void DiagramWindowView::ShowForms(Law law, DiagramForm form) {
    const std::vector<DiagramForm>& forms = FormsOf(law);
    const QSignalBlocker blocker(cbForm_);
    if (formsLaw_ != law) {
        cbForm_->clear();
        for (DiagramForm f : forms) cbForm_->addItem(ToQString(FormName(f, measurements_.Texts)));
        formsLaw_ = law;
        FitTools();
    }
    for (std::size_t i = 0; i < forms.size(); ++i) {
        if (forms[i] == form && cbForm_->currentIndex() != int(i)) cbForm_->setCurrentIndex(int(i));
    }
}

void DiagramWindowView::ShowDiagram(const LawDiagram& d) {
    const bool all = !shown_;
    const bool xChanged = all || shown_->X != d.X, yChanged = all || shown_->Y != d.Y;
    if (xChanged) ShowAxis(*axisX_, d.X);
    if (yChanged) ShowAxis(*axisY_, d.Y);
    if (xChanged || yChanged) canvas_->SetRanges(d.X.Min, d.X.Max, d.Y.Min, d.Y.Max);
    if (all || shown_->Curve != d.Curve) ShowPoints(*curve_, d.Curve);
    if (all || shown_->Extension != d.Extension) ShowPoints(*extension_, d.Extension);
    if (all || shown_->Title != d.Title) Chart()->setTitle(ToQString(d.Title));
    canvas_->SetMark({d.X.Min, 0.0}, d.AbsoluteZero ? ToQString(d.AbsoluteZeroName) : QString());
    canvas_->SetPresent(d.Present, d.PresentOutside);
    canvas_->SetLegendEntry(DiagramLegend::Curve, ToQString(d.CurveName), curve_->color(),
                            curve_->color());
    canvas_->SetLegendEntry(DiagramLegend::Recorded, ToQString(d.RecordedName),
                            RecordedPoints::Fill(), RecordedPoints::Rim());
    canvas_->SetLegendEntry(DiagramLegend::Present, ToQString(d.PresentName),
                            canvas_->Present().Colour(), Qt::white);
    // What a screen reader says of the picture: the law with its values, and the state.
    if (all || shown_->Title != d.Title || shown_->PresentName != d.PresentName) {
        canvas_->setAccessibleDescription(ToQString(d.Title + ". " + d.PresentName + "."));
    }
    shown_ = d;
}

void DiagramWindowView::ShowRecorded(const LawDiagram& d) {
    switch (recorded_.Update(measurements_.Table, d.Mode, d.Form, gases_.ShownReadouts, d.X.Min,
                             d.X.Max, measurements_.Texts, gases_.DecimalSeparator)) {
    case RecordedSeries::Change::None: break;
    case RecordedSeries::Change::Added: {
        const auto& marks = recorded_.Marks();
        canvas_->AddRecorded({marks.begin() + std::ptrdiff_t(recorded_.AddedFrom()), marks.end()});
        break;
    }
    case RecordedSeries::Change::All: canvas_->SetRecorded(recorded_.Marks()); break;
    }
    if (recorded_.LinesVersion() == linesShown_) return;
    linesShown_ = recorded_.LinesVersion();
    std::array<const std::vector<PlotPoint>*, kMutedGroups + 1> lines{};
    std::vector<DiagramLegend::Line> legend;
    for (const GroupLine& line : recorded_.Lines()) {
        if (line.Group <= kMutedGroups) lines[std::size_t(line.Group)] = &line.Line;
        legend.push_back({ToQString(line.Text),
                          line.Line.empty() ? RecordedPoints::GroupFill(line.Group)
                                            : LineColour(line.Group),
                          !line.Line.empty()});
    }
    for (std::size_t i = 0; i < fits_.size(); ++i) {
        const std::vector<PlotPoint> none;
        ShowPoints(*fits_[i], lines[i] ? *lines[i] : none);
    }
    canvas_->SetLegendLines(std::move(legend));
}

QImage DiagramWindowView::Picture() const { return DiagramImage(*canvas_, sbWidth_->value()); }

void DiagramWindowView::CopyPicture() const { QApplication::clipboard()->setImage(Picture()); }

QString DiagramWindowView::SavePicture(const QString& path) const {
    QByteArray bytes;
    if (path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        bytes = DiagramSvg(*canvas_, sbWidth_->value(), Chart()->title());
    } else {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        Picture().save(&buffer, "PNG");
    }
    return WritePicture(path, bytes);
}

void DiagramWindowView::AskAndSavePicture() {
#ifndef Q_OS_WIN
    // The file dialog keeps its last folder in the toolkit's settings; under a device file
    // none is ever written, and the user's own settings of other Qt programs stay as they are.
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        QSettings::setPath(format, QSettings::UserScope, QStringLiteral("/dev/null"));
    }
#endif
    QFileDialog dialog(this, Text(kSavePicture).remove(QLatin1Char('&')).remove(QChar(0x2026)));
    dialog.setObjectName(QStringLiteral("savePictureDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({Text(kPngFiles), Text(kSvgFiles)});
    dialog.setDefaultSuffix(QStringLiteral("png"));
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
        dialog.setDefaultSuffix(filter.contains(QStringLiteral("*.svg")) ? QStringLiteral("svg")
                                                                         : QStringLiteral("png"));
    });
    dialog.selectFile(Text(kSuggestedFile));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    const QString path = dialog.selectedFiles().constFirst();
    const QString reason = SavePicture(path);
    if (reason.isEmpty()) return;
    QMessageBox box(QMessageBox::Warning, windowTitle(), Text(kSaveFailed).arg(path),
                    QMessageBox::Ok, this);
    box.setInformativeText(reason);
    box.exec();
}

void DiagramWindowView::Observe() { form_.InFront = IsInFront(*this); }

}  // namespace kinetra
