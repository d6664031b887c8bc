<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Kinetra</name>
    <message>
        <source>Division by zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Molecule box, thermometer and barometer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume in litres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressure in kilopascals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressure in atmospheres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature in kelvin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature in degrees Celsius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total gas in moles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas 1 (blue) in moles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas 2 (green) in moles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partial pressure of gas 1 in kilopascals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partial pressure of gas 2 in kilopascals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Law: Boyle’s law</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Law: Amontons’s law</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Law: Charles’s law</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Law: Avogadro’s law</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Law: Ideal gas law</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Law statement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume slider, tenths of a litre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressure slider, hundredths of an atmosphere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature slider, degrees Celsius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas 1 slider, hundredths of a mole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas 2 slider, hundredths of a mole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value to be calculated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thermometer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barometer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thermometer scale, -250 °C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thermometer scale, 1000 °C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thermometer scale, 0 °C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barometer scale, 0 atm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barometer scale, 5 atm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barometer scale, 1 atm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About notice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 blue circle (gas 1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 green circle (gas 2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 blue circles (gas 1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 green circles (gas 2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>above the scale, over %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 or below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be drawn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Molecule box: %1. Thermometer: %2. Barometer: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The value lies outside this slider&apos;s range; the slider stands at its end.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Ideal Gas Law</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V = k ·1/P)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P = k·T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V = k·T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V = k·n</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P·V = n·R·T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chemistry: Determination of gas properties based on the Ideal Gas Law.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version 1.0, released in March 2018</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas quantity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Boyle’s law</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amontons’s law</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charles’s law</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avogadro’s law</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ideal gas law</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume (L)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressure (atm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas 1 (mol)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas 2 (mol)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total gas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas 1 (blue)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas 2 (green)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kinetra is a chemistry application about the ideal gas laws. It calculates the value of the gas properties (volume, pressure, temperature and quantity) and shows graphically how varying one of them affects the others.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first four options of the radio buttons each concern the proportionality between two gas properties, while the other two properties are held constant. Move the slider of one of the two variable properties: the new value of the other one is calculated and the drawing changes accordingly. The fifth option concerns the combined formula of the ideal gas law, &quot;P·V = n·R·T&quot;, where R is the universal gas constant, &quot;8.314 kPa·L·mol–1·K–1&quot;. In this mode, choose in the drop-down list the property to calculate, set the other three properties with the sliders and push the &quot;Calculate&quot; button to do the calculation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The limits of the sliders are chosen so that, starting from standard conditions (&quot;T=273.15 K and P=101.325 kPa, 22.4 L contain 1 mol of gaz&quot;), the limits of the slider of one of two proportional properties correspond to the limits of the slider of the other one. So that this holds for all four basic laws, the limits of the temperature slider change when you pass from one law to another. The &quot;Reset&quot; button in the &quot;File&quot; menu returns the gas to standard conditions. Away from standard conditions, the value of a property may fall outside the limits of its slider: the label of the slider then turns red, meaning that the position of the slider no longer matches the value. This affects neither the other sliders, nor the calculation, nor the drawing; but clicking a slider with a red label makes the value of its property jump to the minimum or maximum of the slider.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The drawing has limits too. When the temperature or the pressure goes below the minimum or above the maximum of the thermometer or the barometer, a red bar is shown. When the volume becomes too large for the molecules to fit in the area set aside on the window, or the number of molecules exceeds a fixed maximum, an error icon is shown. In all these cases only the drawing is affected: the calculations go on normally and the values shown are the correct ones.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kinetra includes no help text about ideal gases as such. Resting the mouse pointer on a radio button shows the formula of its law, and a brief description of the law is shown in the box below the radio buttons. For details, see a chemistry book, for example a general chemistry textbook: its broad coverage, its many exercises and its examples of chemistry in everyday life make it a good companion.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Ideal Gases Law</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boyle’s law: The volume of a given amount of gas held at constant temperature is inversely proportional to the pressure under which it is measured.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use &quot;Volume&quot; track bar to change gas volume and calculate corresponding gas pressure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use &quot;Pressure&quot; track bar to change gas pressure and calculate corresponding gas volume.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amontons’s law (Gay-Lussac’s law): The pressure of a given amount of gas is directly proportional to its temperature on the kelvin scale when the volume is held constant.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use &quot;Pressure&quot; track bar to change gas pressure and calculate corresponding gas temperature.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use &quot;Temperature&quot; track bar to change gas temperature and calculate corresponding gas pressure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charles’s law: The volume of a given amount of gas is directly proportional to its temperature on the kelvin scale when the pressure is held constant.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use &quot;Volume&quot; track bar to change gas volume and calculate corresponding gas temperature.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use &quot;Temperature&quot; track bar to change gas temperature and calculate corresponding gas volume.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avogadro’s law: For a confined gas, the volume and number of moles are directly proportional if the pressure and temperature both remain constant.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use &quot;Volume&quot; track bar to change gas volume and calculate corresponding gas quantity (number of moles).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use &quot;Gas quantity&quot; track bars to change gas 1 / gas 2 quantity (number of moles) and calculate corresponding gas volume.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ideal gas law: A relation between the pressure, volume, temperature, and number of moles of an ideal gas, obtained by combining Boyle’s, Amontons’s, Charles’s and Avogadro’s laws.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In the &quot;Value to be calculated&quot; combobox, choose the gas property you want to determine. Use the track bars to assign values to the other gas properties. When done, push the &quot;Calculate&quot; button to do the calculation.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
