// The longest texts each read-out can reach, for the test that they show whole and for the
// picture of them. A value reaches the read-outs only while its rounding fits a signed 64-bit
// integer, so three decimals end below 9.3e15, two below 9.3e16 and one below 9.3e17; the
// guard keeps every amount, volume, pressure and kelvin temperature above zero, and only the
// partial pressure of gas 2 (within one slider step of the amounts) and the degrees Celsius
// can be negative.
#pragma once

struct LongestReadout {
    const char* edit;
    const char* text;
    const char* what;
};

inline constexpr LongestReadout kLongestReadouts[] = {
    {"edVolume", "114877087", "a volume driven far beyond its slider"},
    {"edVolume", "12345678901234.5", "15 digits with a decimal"},
    {"edVolume", "9.22337203685477E17", "the exponent form"},
    {"edPressure", "2894.341", "Calculate at 10 L with the other sliders at their ends"},
    {"edPressure", "123456789012.345", "15 digits with three decimals"},
    {"edPressure", "9.22337203685477E15", "the exponent form"},
    {"edPressureATM", "91027604607498.4", "the largest pressure in atmospheres"},
    {"edTemperature", "123456789012.345", "15 digits with three decimals"},
    {"edTemperature", "9.22337203685477E15", "the exponent form"},
    {"edTemperatureC", "-273.15", "absolute zero"},
    {"edTemperatureC", "9.22337203685477E15", "the exponent form"},
    {"edGas", "9.22337203685477E16", "the exponent form"},
    {"edGas1", "9.22337203685477E16", "the exponent form"},
    {"edGas2", "9.22337203685477E16", "the exponent form"},
    {"edPressure1", "9.22337203685477E15", "the exponent form"},
    {"edPressure2", "1272.861", "Calculate at 10 L with the other sliders at their ends"},
    {"edPressure2", "-9.22337203685477E15", "below zero, in the exponent form"},
};
