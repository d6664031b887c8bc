// The main window's layout, its wiring and its handlers, which run the window's parts.
#include "gases.h"

#include "checked.h"
#include "gauges.h"
#include "help.h"
#include "random_source.h"

namespace kinetra {

TfGases* fGases = nullptr;

namespace {

constexpr int kReadoutFont = -15;  // Font.Height of the read-outs, captions and controls
constexpr int kScaleFont = -12;    // Font.Height of the gauges' scale marks

// The molecule box shows the volume and the amounts; each gauge shows one property.
enum class Picture { Box, Barometer, Thermometer };

Picture PictureOf(Property p) {
    switch (p) {
    case Property::Pressure: return Picture::Barometer;
    case Property::Temperature: return Picture::Thermometer;
    case Property::Volume:
    case Property::Quantity: break;
    }
    return Picture::Box;
}

}  // namespace

TfGases::TfGases(Application& app)
    : Form(app, "fGases", KT_TEXT("Kinetra", "The Ideal Gas Law"), 40, 13, 1150, 745) {
    // Creation order is stacking order: among painted controls a later one lies above.
    for (Control* c : std::initializer_list<Control*>{
             &Label1, &edVolume, &Label2, &edPressure, &Label3, &edTemperature, &Label4, &edGas,
             &Label5, &Label6, &Label7, &Label8, &edPressureATM, &Label9, &edTemperatureC,
             &Label10, &Label11, &edGas1, &Label12, &edPressure1, &Label13, &Label14, &edGas2,
             &Label15, &edPressure2, &Label16, &shT0, &Label17, &shP0, &Label18, &shT, &shP,
             &rbBoyle, &rbAmontons, &rbCharles, &rbAvogadro, &tbTemperature, &tbPressure,
             &laVolume, &laPressure, &laTemperature, &tbVolume, &tbGas2, &laGas1, &laGas2,
             &tbGas1, &rbIdeal, &cbResult, &Label24, &btCalc, &Label19, &Label20, &Label21,
             &Label22, &Label23, &Label25, &Label26, &Label27, &memoLaw, &memoDescription, &imVOverflow}) {
        AddControl(*c);
        c->FontHeight = kReadoutFont;
    }
    for (Label* l : {&Label19, &Label20, &Label21, &Label22, &Label23, &Label25, &Label26,
                     &Label27}) {
        l->FontHeight = kScaleFont;
    }
    // Shapes, the picture and the sliders have no font of their own in the layout.
    for (Control* c : std::initializer_list<Control*>{&shT0, &shP0, &shT, &shP, &imVOverflow,
                                                      &tbVolume, &tbPressure, &tbTemperature,
                                                      &tbGas1, &tbGas2}) {
        c->FontHeight = 0;
    }
    imVOverflow.Visible = false;

    // The Tab key goes as a pupil reads the window: the read-outs row by row, the laws (one
    // stop, the arrow keys choose among them), the law's statement, the sliders a column at a
    // time, the list, the instructions and Calculate. Read-outs and texts are stops too, so
    // that screen readers reach them.
    int order = 0;
    for (Edit* e : {&edVolume, &edPressure, &edPressureATM, &edTemperature, &edTemperatureC,
                    &edGas, &edGas1, &edPressure1, &edGas2, &edPressure2}) {
        e->TabOrder = order++;
        e->TabStop = true;
        e->RightAligned = true;
        e->ReadOnly = true;
    }
    // The list is the one way to choose what the ideal gas law computes: without it in the
    // chain, Calculate could never be enabled from the keyboard.
    for (Control* c : std::initializer_list<Control*>{
             &rbBoyle, &rbAmontons, &rbCharles, &rbAvogadro, &rbIdeal, &memoLaw, &tbVolume,
             &tbPressure, &tbTemperature, &tbGas1, &tbGas2, &cbResult, &memoDescription,
             &btCalc}) {
        c->TabOrder = order++;
        c->TabStop = true;
    }

    rbBoyle.Hint = KT_TEXT("Kinetra", "V = k\u00b7" "1/P");
    rbAmontons.Hint = KT_TEXT("Kinetra", "P = k\u00b7T");
    rbCharles.Hint = KT_TEXT("Kinetra", "V = k\u00b7T");
    rbAvogadro.Hint = KT_TEXT("Kinetra", "V = k\u00b7n");
    rbIdeal.Hint = KT_TEXT("Kinetra", "P\u00b7V = n\u00b7R\u00b7T");
    for (RadioButton* rb : Laws.Buttons()) {
        rb->FontBold = true;
        rb->ShowHint = true;
    }

    memoLaw.Background = clCream;
    memoDescription.Background = clForm;
    for (Memo* m : {&memoLaw, &memoDescription}) m->ReadOnly = true;

    tbVolume.LineSize = 10;
    tbVolume.PageSize = 50;

    cbResult.ItemHeight = 20;
    for (const char* name : ResultNames) cbResult.Append(name);

    popAbout.Background = clPaleYellow;
    popAbout.Title = KT_TEXT("Kinetra", "The Ideal Gas Law");
    popAbout.Text = "Text";

    mMain.Items = {&mFile, &mView, &mHelp};
    mFile.Items = {&mFileReset, &mFileExit};
    mHelp.Items = {&mHelpHelp, &mHelpKeys, &mHelpAbout};
    // The usual keys of desktop programs.
    mFileExit.ShortCut = "Ctrl+Q";
    mHelpHelp.ShortCut = "F1";

    mFileReset.OnClick = [this] { mFileResetClick(); };
    mFileExit.OnClick = [this] { mFileExitClick(); };
    mHelpHelp.OnClick = [this] { mHelpHelpClick(); };
    mHelpKeys.OnClick = [this] { mHelpKeysClick(); };
    mHelpAbout.OnClick = [this] { mHelpAboutClick(); };
    rbBoyle.OnChange = [this] { rbBoyleChange(); };
    rbAmontons.OnChange = [this] { rbAmontonsChange(); };
    rbCharles.OnChange = [this] { rbCharlesChange(); };
    rbAvogadro.OnChange = [this] { rbAvogadroChange(); };
    rbIdeal.OnChange = [this] { rbIdealChange(); };
    tbVolume.OnChange = [this] { tbVolumeChange(); };
    tbPressure.OnChange = [this] { tbPressureChange(); };
    tbTemperature.OnChange = [this] { tbTemperatureChange(); };
    tbGas1.OnChange = [this] { tbGas1Change(); };
    tbGas2.OnChange = [this] { tbGas2Change(); };
    btCalc.OnClick = [this] { btCalcClick(); };
    cbResult.OnChange = [this] { cbResultChange(); };
    Readouts.WatchCalculation();
    Readouts.UpdateAwaitingHints();
}

TfGases::~TfGases() {
    if (fGases == this) fGases = nullptr;
}

void TfGases::ForEachGraphic(const std::function<void(const Control&)>& paint) const {
    Form::ForEachGraphic(paint);
    // Each list was grown and shrunk at its end only, so both are in creation order.
    const auto& molecules1 = Box.Molecules1();
    const auto& molecules2 = Box.Molecules2();
    auto a = molecules1.begin(), b = molecules2.begin();
    while (a != molecules1.end() || b != molecules2.end()) {
        if (b == molecules2.end() || (a != molecules1.end() && (*a)->Serial < (*b)->Serial)) {
            paint(**a++);
        } else {
            paint(**b++);
        }
    }
}

void TfGases::FormCreate() {
    lastMolecule1_ = -1;
    lastMolecule2_ = -1;
    ResetToSTP(gas_.Volume, gas_.Pressure, gas_.Temperature, gas_.Quantity, gas_.Quantity1,
               gas_.Quantity2);
    rbIdeal.SetChecked(true);
    DrawMolecules();
    DrawThermometer(shT, gas_.Temperature);
    DrawBarometer(shP, gas_.Pressure);
    laws_.SetResultChoices(true, true, true, true, true);
    Sliders.EnableTrackBars(false, false, false, false, false);
    btCalc.Visible = true;
    btCalc.Enabled = false;
    // The first layout above came from the generator's fixed initial state.
    Randomize();
}

void TfGases::ResetToSTP(double& volume, double& pressure, double& temperature,
                         double& quantity, double& quantity1, double& quantity2) {
    volume = StandardVolume;
    pressure = StandardPressure;
    temperature = StandardTemperature;
    quantity = StandardQuantity;
    quantity1 = StandardQuantity1;
    quantity2 = StandardQuantity2;
    Readouts.DisplayValues(volume, pressure, temperature, quantity, quantity1, quantity2);
    // A slider that stands elsewhere runs its handler here, which recomputes by the law: in
    // the table's order, volume, pressure, temperature, gas 1, gas 2.
    for (const ShownQuantity& q : Quantities) {
        if (!q.slider) continue;
        const SliderScale& s = *q.slider;
        const std::int64_t standard = SliderPosition(s, StandardState.*s.state);
        (this->*s.slider).SetPosition(static_cast<int>(standard));
    }
}

void TfGases::mFileResetClick() {
    Trace.HandlerRan(std::nullopt);
    ResetToSTP(gas_.Volume, gas_.Pressure, gas_.Temperature, gas_.Quantity, gas_.Quantity1,
               gas_.Quantity2);
    DrawMolecules();
    DrawThermometer(shT, gas_.Temperature);
    DrawBarometer(shP, gas_.Pressure);
}

void TfGases::mFileExitClick() { Close(); }

void TfGases::mHelpHelpClick() {
    // A help window covered by the main window, or minimised, is brought forward: hiding it
    // would take it away from a pupil who asks to see it.
    if (fHelp->Visible && fHelp->InFront) {
        fHelp->Close();
    } else {
        fHelp->Show();
    }
}

// Always shows, never hides: a pupil who asks for the keys wants to read them.
void TfGases::mHelpKeysClick() { fHelp->ShowKeys(); }

void TfGases::mHelpAboutClick() {
    if (popAbout.Visible) {
        popAbout.Hide();
        return;
    }
    popAbout.Text = std::string(KT_TEXT("Kinetra", "Chemistry: Determination of gas properties "
                                                   "based on the Ideal Gas Law.")) +
                    "\r\r" + KT_TEXT("Kinetra", "Version 1.0, released in March 2018");
    popAbout.Show();
}

void TfGases::rbBoyleChange() { laws_.ApplyLaw(LawModes[0]); }
void TfGases::rbAmontonsChange() { laws_.ApplyLaw(LawModes[1]); }
void TfGases::rbCharlesChange() { laws_.ApplyLaw(LawModes[2]); }
void TfGases::rbAvogadroChange() { laws_.ApplyLaw(LawModes[3]); }
void TfGases::rbIdealChange() { laws_.ApplyLaw(CombinedLaw()); }

void TfGases::tbVolumeChange() {
    gas_.Volume = Sliders.Reading(Readout::Volume);
    SliderMoved(Property::Volume, laVolume);
}

void TfGases::tbPressureChange() {
    gas_.Pressure = Sliders.Reading(Readout::PressureATM);
    SliderMoved(Property::Pressure, laPressure);
}

void TfGases::tbTemperatureChange() {
    gas_.Temperature = Sliders.Reading(Readout::TemperatureC);
    SliderMoved(Property::Temperature, laTemperature);
}

void TfGases::tbGas1Change() {
    gas_.Quantity1 = Sliders.Reading(Readout::Gas1);
    gas_.Quantity = Add(gas_.Quantity1, gas_.Quantity2);
    SliderMoved(Property::Quantity, laGas1);
}

void TfGases::tbGas2Change() {
    gas_.Quantity2 = Sliders.Reading(Readout::Gas2);
    gas_.Quantity = Add(gas_.Quantity1, gas_.Quantity2);
    SliderMoved(Property::Quantity, laGas2);
}

void TfGases::SliderMoved(Property moved, Label& label) {
    Trace.HandlerRan(moved);
    label.FontColor = clDefault;
    const LawMode* law = CheckedLaw(*this);
    if (const std::optional<Property> computed = law ? Coupled(*law, moved) : std::nullopt) {
        // Only a law that computes a temperature has a range of its own.
        laws_.ComputeAndPlace(*computed, law->temperatureRange.value_or(CelsiusRange{}));
        cbResult.SetText(ResultNames[int(*computed)]);
        cbResult.Enabled = false;
        // The moved property's picture is drawn below in any case.
        if (PictureOf(*computed) != PictureOf(moved)) DrawProperty(*computed);
    }
    DisplayState();
    DrawProperty(moved);
}

void TfGases::cbResultChange() { laws_.ResultPicked(); }

void TfGases::btCalcClick() {
    Trace.HandlerRan(std::nullopt);
    const int i = cbResult.ItemIndex();
    if (i >= 0 && i < int(ResultNames.size())) {
        // Calculate belongs to the combined law, whose temperature range applies.
        const Property p = Property(i);
        laws_.ComputeAndPlace(p, *CombinedLaw().temperatureRange);
        DrawProperty(p);
    }
    DisplayState();
}

void TfGases::DisplayState() {
    Readouts.DisplayValues(gas_.Volume, gas_.Pressure, gas_.Temperature, gas_.Quantity,
                           gas_.Quantity1, gas_.Quantity2);
}

void TfGases::DrawMolecules() {
    Box.DrawMolecules(gas_.Volume, gas_.Quantity1, gas_.Quantity2, lastMolecule1_,
                      lastMolecule2_);
}

void TfGases::DrawProperty(Property p) {
    switch (PictureOf(p)) {
    case Picture::Box: DrawMolecules(); break;
    case Picture::Barometer: DrawBarometer(shP, gas_.Pressure); break;
    case Picture::Thermometer: DrawThermometer(shT, gas_.Temperature); break;
    }
}

}  // namespace kinetra
