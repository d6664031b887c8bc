// The main window: its controls under their layout names, the gas state and the molecules.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "action_trace.h"
#include "form.h"
#include "gas_state.h"
#include "law_switch.h"
#include "law_table.h"
#include "molecule_box.h"
#include "picklist.h"
#include "quantities.h"
#include "radiobutton.h"
#include "readout_display.h"
#include "readouts.h"
#include "shape.h"
#include "sliders.h"
#include "text_mark.h"
#include "trackbar.h"

namespace kinetra {

// The property codes of cbResult.
inline constexpr std::array<const char*, 4> ResultNames{
    KT_TEXT("Kinetra", "Volume"), KT_TEXT("Kinetra", "Pressure"),
    KT_TEXT("Kinetra", "Temperature"), KT_TEXT("Kinetra", "Gas quantity")};

class TfGases : public Form {
public:
    explicit TfGases(Application& app);
    ~TfGases() override;
    void DoCreate() override { FormCreate(); }

    MenuItem mFile{"mFile", KT_TEXT("Kinetra", "File")};
    MenuItem mFileReset{"mFileReset", KT_TEXT("Kinetra", "Reset")};
    MenuItem mFileExit{"mFileExit", KT_TEXT("Kinetra", "Exit")};
    MenuItem mMain{"mMain", ""};
    // The View menu: an entry for each of the other windows that it opens, which each window
    // adds as it is created (ViewMenuEntry), then the zoom commands, which are the view's own.
    MenuItem mView{"mView", KT_TEXT("Kinetra", "View")};
    MenuItem mHelp{"mHelp", KT_TEXT("Kinetra", "Help")};
    MenuItem mHelpHelp{"mHelpHelp", KT_TEXT("Kinetra", "Help")};
    MenuItem mHelpKeys{"mHelpKeys", KT_TEXT("Kinetra", "Keyboard Shortcuts")};
    MenuItem mHelpAbout{"mHelpAbout", KT_TEXT("Kinetra", "About")};
    Image imVOverflow{"imVOverflow", 291, 91, 128, 128, "overflow"};
    PopupNotifier popAbout{"popAbout"};
    Shape shP0{"shP0", 736, 20, 25, 250};
    Shape shP{"shP", 736, 20, 25, 250};
    Shape shT0{"shT0", 696, 20, 25, 250};
    Shape shT{"shT", 696, 20, 25, 250};
    Edit edVolume{"edVolume", 928, 20, 64, 28};
    Edit edPressure{"edPressure", 928, 68, 64, 28};
    Edit edPressureATM{"edPressureATM", 1040, 68, 64, 28};
    Edit edTemperature{"edTemperature", 928, 116, 64, 28};
    Edit edTemperatureC{"edTemperatureC", 1040, 116, 64, 28};
    Edit edGas{"edGas", 928, 164, 64, 28};
    Edit edGas1{"edGas1", 928, 236, 64, 28};
    Edit edGas2{"edGas2", 928, 284, 64, 28};
    Edit edPressure1{"edPressure1", 1040, 236, 64, 28};
    Edit edPressure2{"edPressure2", 1040, 284, 64, 28};
    RadioGroup Laws;  // the five law buttons share the window as parent
    RadioButton rbBoyle{Laws, "rbBoyle", 10, 376, 106, 24, KT_TEXT("Kinetra", "Boyle\u2019s law")};
    RadioButton rbAmontons{Laws, "rbAmontons", 183, 376, 137, 24,
                           KT_TEXT("Kinetra", "Amontons\u2019s law")};
    RadioButton rbCharles{Laws, "rbCharles", 387, 376, 114, 24,
                           KT_TEXT("Kinetra", "Charles\u2019s law")};
    RadioButton rbAvogadro{Laws, "rbAvogadro", 568, 376, 132, 24,
                           KT_TEXT("Kinetra", "Avogadro\u2019s law")};
    RadioButton rbIdeal{Laws, "rbIdeal", 767, 376, 114, 24, KT_TEXT("Kinetra", "Ideal gas law")};
    Memo memoLaw{"memoLaw", 10, 416, 1128, 48};
    Label laVolume{"laVolume", 10, 501, 71, 20, KT_TEXT("Kinetra", "Volume (L)")};
    Label laPressure{"laPressure", 10, 545, 94, 20, KT_TEXT("Kinetra", "Pressure (atm)")};
    Label laTemperature{"laTemperature", 10, 587, 113, 20,
                        KT_TEXT("Kinetra", "Temperature (\u00b0" "C)")};
    Label laGas1{"laGas1", 484, 501, 76, 20, KT_TEXT("Kinetra", "Gas 1 (mol)")};
    Label laGas2{"laGas2", 484, 550, 76, 20, KT_TEXT("Kinetra", "Gas 2 (mol)")};
    // The ranges are the quantities' (quantities.h); the positions, the standard state's.
    TrackBar tbVolume{"tbVolume", 136, 496, 280, 31, VolumePositions.min, VolumePositions.max,
                      224};
    TrackBar tbTemperature{"tbTemperature", 136, 582, 280, 31, TemperaturePositions.min,
                           TemperaturePositions.max, 0};
    TrackBar tbPressure{"tbPressure", 136, 540, 280, 31, PressurePositions.min,
                        PressurePositions.max, 100};
    TrackBar tbGas1{"tbGas1", 576, 496, 280, 31, Gas1Positions.min, Gas1Positions.max, 90};
    TrackBar tbGas2{"tbGas2", 576, 540, 280, 28, Gas2Positions.min, Gas2Positions.max, 10};
    Memo memoDescription{"memoDescription", 10, 632, 1128, 48};
    PickList cbResult{"cbResult", 1029, 535, 109, 28};
    Button btCalc{"btCalc", 1044, 704, 94, 31, KT_TEXT("Kinetra", "Calculate")};
    Label Label1{"Label1", 832, 24, 50, 20, KT_TEXT("Kinetra", "Volume")};
    Label Label2{"Label2", 832, 72, 54, 20, KT_TEXT("Kinetra", "Pressure")};
    Label Label3{"Label3", 832, 120, 84, 20, KT_TEXT("Kinetra", "Temperature")};
    Label Label4{"Label4", 832, 168, 60, 20, KT_TEXT("Kinetra", "Total gas")};
    Label Label5{"Label5", 1000, 24, 7, 20, "L"};
    Label Label6{"Label6", 1000, 72, 22, 20, "kPa"};
    Label Label7{"Label7", 1000, 120, 9, 20, "K"};
    Label Label8{"Label8", 1000, 168, 26, 20, "mol"};
    Label Label9{"Label9", 1112, 72, 26, 20, "atm"};
    Label Label10{"Label10", 1112, 120, 15, 20, "\u00b0C"};
    Label Label11{"Label11", 832, 240, 79, 20, KT_TEXT("Kinetra", "Gas 1 (blue)")};
    Label Label12{"Label12", 1000, 240, 26, 20, "mol"};
    Label Label13{"Label13", 1112, 240, 22, 20, "kPa"};
    Label Label14{"Label14", 832, 288, 88, 20, KT_TEXT("Kinetra", "Gas 2 (green)")};
    Label Label15{"Label15", 1000, 288, 26, 20, "mol"};
    Label Label16{"Label16", 1112, 288, 22, 20, "kPa"};
    Label Label17{"Label17", 704, 288, 8, 20, KT_TEXT("Kinetra", "T")};
    Label Label18{"Label18", 744, 288, 8, 20, KT_TEXT("Kinetra", "P")};
    Label Label19{"Label19", 665, 255, 23, 15, "-250"};
    Label Label20{"Label20", 664, 20, 24, 15, "1000"};
    Label Label21{"Label21", 682, 214, 6, 15, "0"};
    Label Label22{"Label22", 768, 255, 6, 15, "0"};
    Label Label23{"Label23", 768, 20, 6, 15, "5"};
    Label Label24{"Label24", 991, 496, 147, 20, KT_TEXT("Kinetra", "Value to be calculated")};
    Label Label25{"Label25", 768, 214, 6, 15, "1"};
    // The scales' units, under their top marks on the scale's side: the thermometer's right
    // edge at x = 688 like its marks, the barometer's from x = 768.
    Label Label26{"Label26", 672, 36, 16, 15, KT_TEXT("Kinetra", "\u00b0" "C")};
    Label Label27{"Label27", 768, 36, 20, 15, KT_TEXT("Kinetra", "atm")};

    void FormCreate();
    void mFileResetClick();
    void mFileExitClick();
    void mHelpHelpClick();
    void mHelpKeysClick();  // shows the help window at its list of keys
    void mHelpAboutClick();
    void rbBoyleChange();
    void rbAmontonsChange();
    void rbCharlesChange();
    void rbAvogadroChange();
    void rbIdealChange();
    void tbVolumeChange();
    void tbPressureChange();
    void tbTemperatureChange();
    void tbGas1Change();
    void tbGas2Change();
    void btCalcClick();
    void cbResultChange();

    // Whether the read-outs of the property to be calculated are out of date: from a slider
    // move under the ideal gas law until Calculate, a File › Reset, or a slider handler under
    // another law.
    bool AwaitingCalculation() const { return Readouts.AwaitingCalculation(); }

    // The gas state; SetState lets tests and benchmarks start from a drifted state.
    const GasState& State() const { return gas_; }
    void SetState(const GasState& state) { gas_ = state; }

    const std::vector<std::unique_ptr<Shape>>& Molecules1() const { return Box.Molecules1(); }
    const std::vector<std::unique_ptr<Shape>>& Molecules2() const { return Box.Molecules2(); }
    std::int32_t LastMolecule1() const { return lastMolecule1_; }
    std::int32_t LastMolecule2() const { return lastMolecule2_; }

    // The painted controls in stacking order: the gauges' frames and bars and the overflow
    // picture from the layout, then the circles in the order they were created.
    void ForEachGraphic(const std::function<void(const Control&)>& paint) const override;

    // The decimal separator of the read-outs (one character, UTF-8); the view keeps it in
    // step with the user's regional settings.
    std::string DecimalSeparator = ".";

    // The values that the ten read-outs show, as DisplayValues last wrote them.
    ReadoutValues ShownReadouts{};

    // The window's parts, each acting on the controls above: the sliders, the read-outs,
    // the molecule box and the laws. The gauges are drawn by DrawThermometer and
    // DrawBarometer on shT and shP.
    GasSliders Sliders{*this};
    ReadoutDisplay Readouts{*this};
    MoleculeBox Box{imVOverflow};
    // What the present action left for the guard besides the window.
    ActionTrace Trace;

private:
    // The steps every slider handler runs once it has stored its slider's reading: under a
    // law that relates the moved property to another, that one is computed and its slider
    // placed; then the read-outs and the moved property's picture are redrawn.
    void SliderMoved(Property moved, Label& label);
    // Redraws the picture that shows p: the molecule box for the volume or the amounts, the
    // barometer or the thermometer.
    void DrawProperty(Property p);
    // Standard conditions into the six values, the read-outs and the five sliders.
    void ResetToSTP(double& volume, double& pressure, double& temperature, double& quantity,
                    double& quantity1, double& quantity2);
    // The read-outs of the whole state, and its molecule box.
    void DisplayState();
    void DrawMolecules();

    friend class WindowSnapshot;  // an undone action puts the fields back as they were

    GasState gas_{};
    std::int32_t lastMolecule1_ = -1, lastMolecule2_ = -1;
    LawSwitch laws_{*this, gas_};
};

// The one main window, set by Application::CreateForm before its creation handler runs.
extern TfGases* fGases;

}  // namespace kinetra
