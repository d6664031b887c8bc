<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Kinetra</name>
    <message>
        <source>Division by zero</source>
        <translation>Division durch null</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Ungültige Gleitkommaoperation</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Gleitkommaüberlauf</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>Hauptmenü</translation>
    </message>
    <message>
        <source>File menu</source>
        <translation>Menü Datei</translation>
    </message>
    <message>
        <source>Help menu</source>
        <translation>Menü Hilfe</translation>
    </message>
    <message>
        <source>Molecule box, thermometer and barometer</source>
        <translation>Molekülkasten, Thermometer und Barometer</translation>
    </message>
    <message>
        <source>Volume in litres</source>
        <translation>Volumen in Litern</translation>
    </message>
    <message>
        <source>Pressure in kilopascals</source>
        <translation>Druck in Kilopascal</translation>
    </message>
    <message>
        <source>Pressure in atmospheres</source>
        <translation>Druck in Atmosphären</translation>
    </message>
    <message>
        <source>Temperature in kelvin</source>
        <translation>Temperatur in Kelvin</translation>
    </message>
    <message>
        <source>Temperature in degrees Celsius</source>
        <translation>Temperatur in Grad Celsius</translation>
    </message>
    <message>
        <source>Total gas in moles</source>
        <translation>Gesamte Stoffmenge in Mol</translation>
    </message>
    <message>
        <source>Gas 1 (blue) in moles</source>
        <translation>Gas 1 (blau) in Mol</translation>
    </message>
    <message>
        <source>Gas 2 (green) in moles</source>
        <translation>Gas 2 (grün) in Mol</translation>
    </message>
    <message>
        <source>Partial pressure of gas 1 in kilopascals</source>
        <translation>Partialdruck von Gas 1 in Kilopascal</translation>
    </message>
    <message>
        <source>Partial pressure of gas 2 in kilopascals</source>
        <translation>Partialdruck von Gas 2 in Kilopascal</translation>
    </message>
    <message>
        <source>Law: Boyle’s law</source>
        <translation>Gesetz: Gesetz von Boyle-Mariotte</translation>
    </message>
    <message>
        <source>Law: Amontons’s law</source>
        <translation>Gesetz: Gesetz von Amontons</translation>
    </message>
    <message>
        <source>Law: Charles’s law</source>
        <translation>Gesetz: Gesetz von Gay-Lussac</translation>
    </message>
    <message>
        <source>Law: Avogadro’s law</source>
        <translation>Gesetz: Gesetz von Avogadro</translation>
    </message>
    <message>
        <source>Law: Ideal gas law</source>
        <translation>Gesetz: allgemeine Gasgleichung</translation>
    </message>
    <message>
        <source>Law statement</source>
        <translation>Aussage des Gesetzes</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>Value to be calculated</source>
        <translation>Gesuchte Größe</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Thermometer</source>
        <translation>Thermometer</translation>
    </message>
    <message>
        <source>Barometer</source>
        <translation>Barometer</translation>
    </message>
    <message>
        <source>Thermometer scale, -250 °C</source>
        <translation>Thermometerskala, -250 °C</translation>
    </message>
    <message>
        <source>Thermometer scale, 1000 °C</source>
        <translation>Thermometerskala, 1000 °C</translation>
    </message>
    <message>
        <source>Thermometer scale, 0 °C</source>
        <translation>Thermometerskala, 0 °C</translation>
    </message>
    <message>
        <source>Barometer scale, 0 atm</source>
        <translation>Barometerskala, 0 atm</translation>
    </message>
    <message>
        <source>Barometer scale, 5 atm</source>
        <translation>Barometerskala, 5 atm</translation>
    </message>
    <message>
        <source>Barometer scale, 1 atm</source>
        <translation>Barometerskala, 1 atm</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Hilfetext</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>About notice</source>
        <translation>Info-Hinweis</translation>
    </message>
    <message>
        <source>%1 blue circle (gas 1)</source>
        <translation>%1 blauer Kreis (Gas 1)</translation>
    </message>
    <message>
        <source>%1 green circle (gas 2)</source>
        <translation>%1 grüner Kreis (Gas 2)</translation>
    </message>
    <message>
        <source>%1 blue circles (gas 1)</source>
        <translation>%1 blaue Kreise (Gas 1)</translation>
    </message>
    <message>
        <source>%1 green circles (gas 2)</source>
        <translation>%1 grüne Kreise (Gas 2)</translation>
    </message>
    <message>
        <source>above the scale, over %1</source>
        <translation>über der Skala, mehr als %1</translation>
    </message>
    <message>
        <source>cannot be drawn</source>
        <translation>kann nicht gezeichnet werden</translation>
    </message>
    <message>
        <source>Molecule box: %1. Thermometer: %2. Barometer: %3.</source>
        <translation>Molekülkasten: %1. Thermometer: %2. Barometer: %3.</translation>
    </message>
    <message>
        <source>The value lies outside this slider&apos;s range; the slider stands at its end.</source>
        <translation>Der Wert liegt außerhalb des Bereichs dieses Reglers; der Regler steht an seinem Ende.</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten.</translation>
    </message>
    <message>
        <source>The Ideal Gas Law</source>
        <translation>Die allgemeine Gasgleichung</translation>
    </message>
    <message>
        <source>P = k·T</source>
        <translation>p = k·T</translation>
    </message>
    <message>
        <source>V = k·T</source>
        <translation>V = k·T</translation>
    </message>
    <message>
        <source>V = k·n</source>
        <translation>V = k·n</translation>
    </message>
    <message>
        <source>P·V = n·R·T</source>
        <translation>p·V = n·R·T</translation>
    </message>
    <message>
        <source>Chemistry: Determination of gas properties based on the Ideal Gas Law.</source>
        <translation>Chemie: Bestimmung von Zustandsgrößen eines Gases mit der allgemeinen Gasgleichung.</translation>
    </message>
    <message>
        <source>Version 1.0, released in March 2018</source>
        <translation>Version 1.0, erschienen im März 2018</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Druck</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Gas quantity</source>
        <translation>Stoffmenge</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über Kinetra</translation>
    </message>
    <message>
        <source>Amontons’s law</source>
        <translation>Amontons</translation>
    </message>
    <message>
        <source>Charles’s law</source>
        <translation>Gay-Lussac</translation>
    </message>
    <message>
        <source>Avogadro’s law</source>
        <translation>Avogadro</translation>
    </message>
    <message>
        <source>Ideal gas law</source>
        <translation>Allgemeine Gasgleichung</translation>
    </message>
    <message>
        <source>Volume (L)</source>
        <translation>Volumen (L)</translation>
    </message>
    <message>
        <source>Pressure (atm)</source>
        <translation>Druck (atm)</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>Temperatur (°C)</translation>
    </message>
    <message>
        <source>Gas 1 (mol)</source>
        <translation>Gas 1 (mol)</translation>
    </message>
    <message>
        <source>Gas 2 (mol)</source>
        <translation>Gas 2 (mol)</translation>
    </message>
    <message>
        <source>Total gas</source>
        <translation>Gas gesamt</translation>
    </message>
    <message>
        <source>Gas 1 (blue)</source>
        <translation>Gas 1 (blau)</translation>
    </message>
    <message>
        <source>Gas 2 (green)</source>
        <translation>Gas 2 (grün)</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>P</source>
        <translation>p</translation>
    </message>
    <message>
        <source>Kinetra is a chemistry application about the ideal gas laws. It calculates the value of the gas properties (volume, pressure, temperature and quantity) and shows graphically how varying one of them affects the others.</source>
        <translation>Kinetra ist ein Chemieprogramm zu den idealen Gasgesetzen. Es berechnet die Werte der Zustandsgrößen eines Gases (Volumen, Druck, Temperatur und Stoffmenge) und zeigt grafisch, wie sich die Änderung einer Größe auf die anderen auswirkt.</translation>
    </message>
    <message>
        <source>The drawing has limits too. When the temperature or the pressure goes below the minimum or above the maximum of the thermometer or the barometer, a red bar is shown. When the volume becomes too large for the molecules to fit in the area set aside on the window, or the number of molecules exceeds a fixed maximum, an error icon is shown. In all these cases only the drawing is affected: the calculations go on normally and the values shown are the correct ones.</source>
        <translation>Auch die Zeichnung hat Grenzen. Sinkt die Temperatur oder der Druck unter das Minimum oder steigt über das Maximum des Thermometers oder des Barometers, wird ein roter Balken angezeigt. Wird das Volumen so groß, dass die Moleküle nicht mehr in den dafür vorgesehenen Bereich des Fensters passen, oder übersteigt die Zahl der Moleküle eine feste Höchstzahl, wird ein Fehlersymbol angezeigt. In all diesen Fällen ist nur die Zeichnung betroffen: Die Berechnungen laufen normal weiter, und die angezeigten Werte sind die richtigen.</translation>
    </message>
    <message>
        <source>Kinetra includes no help text about ideal gases as such. Resting the mouse pointer on a radio button shows the formula of its law, and a brief description of the law is shown in the box below the radio buttons. For details, see a chemistry book, for example a general chemistry textbook: its broad coverage, its many exercises and its examples of chemistry in everyday life make it a good companion.</source>
        <translation>Kinetra enthält keinen Hilfetext über ideale Gase als solche. Ruht der Mauszeiger auf einem Optionsfeld, wird die Formel seines Gesetzes angezeigt, und eine kurze Beschreibung des Gesetzes steht im Feld unter den Optionsfeldern. Mehr dazu steht in einem Chemiebuch, zum Beispiel einem Lehrbuch der allgemeinen Chemie: Sein breiter Überblick, seine vielen Übungsaufgaben und seine Beispiele zur Chemie im Alltag machen es zu einem guten Begleiter.</translation>
    </message>
    <message>
        <source>Boyle’s law: The volume of a given amount of gas held at constant temperature is inversely proportional to the pressure under which it is measured.</source>
        <translation>Gesetz von Boyle-Mariotte: Das Volumen einer gegebenen Gasmenge ist bei konstanter Temperatur umgekehrt proportional zum Druck, unter dem es gemessen wird.</translation>
    </message>
    <message>
        <source>Use &quot;Volume&quot; track bar to change gas volume and calculate corresponding gas pressure.</source>
        <translation>Mit dem Schieberegler „Volumen“ das Gasvolumen ändern und den zugehörigen Gasdruck berechnen.</translation>
    </message>
    <message>
        <source>Use &quot;Pressure&quot; track bar to change gas pressure and calculate corresponding gas volume.</source>
        <translation>Mit dem Schieberegler „Druck“ den Gasdruck ändern und das zugehörige Gasvolumen berechnen.</translation>
    </message>
    <message>
        <source>Amontons’s law (Gay-Lussac’s law): The pressure of a given amount of gas is directly proportional to its temperature on the kelvin scale when the volume is held constant.</source>
        <translation>Gesetz von Amontons (2. Gesetz von Gay-Lussac): Der Druck einer gegebenen Gasmenge ist bei konstantem Volumen direkt proportional zu ihrer absoluten Temperatur in Kelvin.</translation>
    </message>
    <message>
        <source>Use &quot;Pressure&quot; track bar to change gas pressure and calculate corresponding gas temperature.</source>
        <translation>Mit dem Schieberegler „Druck“ den Gasdruck ändern und die zugehörige Gastemperatur berechnen.</translation>
    </message>
    <message>
        <source>Use &quot;Temperature&quot; track bar to change gas temperature and calculate corresponding gas pressure.</source>
        <translation>Mit dem Schieberegler „Temperatur“ die Gastemperatur ändern und den zugehörigen Gasdruck berechnen.</translation>
    </message>
    <message>
        <source>Charles’s law: The volume of a given amount of gas is directly proportional to its temperature on the kelvin scale when the pressure is held constant.</source>
        <translation>1. Gesetz von Gay-Lussac (Gesetz von Charles): Das Volumen einer gegebenen Gasmenge ist bei konstantem Druck direkt proportional zu ihrer absoluten Temperatur in Kelvin.</translation>
    </message>
    <message>
        <source>Use &quot;Volume&quot; track bar to change gas volume and calculate corresponding gas temperature.</source>
        <translation>Mit dem Schieberegler „Volumen“ das Gasvolumen ändern und die zugehörige Gastemperatur berechnen.</translation>
    </message>
    <message>
        <source>Use &quot;Temperature&quot; track bar to change gas temperature and calculate corresponding gas volume.</source>
        <translation>Mit dem Schieberegler „Temperatur“ die Gastemperatur ändern und das zugehörige Gasvolumen berechnen.</translation>
    </message>
    <message>
        <source>Avogadro’s law: For a confined gas, the volume and number of moles are directly proportional if the pressure and temperature both remain constant.</source>
        <translation>Gesetz von Avogadro: Bei konstantem Druck und konstanter Temperatur sind Volumen und Stoffmenge eines eingeschlossenen Gases direkt proportional.</translation>
    </message>
    <message>
        <source>Use &quot;Volume&quot; track bar to change gas volume and calculate corresponding gas quantity (number of moles).</source>
        <translation>Mit dem Schieberegler „Volumen“ das Gasvolumen ändern und die zugehörige Stoffmenge (in mol) berechnen.</translation>
    </message>
    <message>
        <source>Use &quot;Gas quantity&quot; track bars to change gas 1 / gas 2 quantity (number of moles) and calculate corresponding gas volume.</source>
        <translation>Mit den Schiebereglern „Gas 1“ und „Gas 2“ die Stoffmenge von Gas 1 oder Gas 2 (in mol) ändern und das zugehörige Gasvolumen berechnen.</translation>
    </message>
    <message>
        <source>Ideal gas law: A relation between the pressure, volume, temperature, and number of moles of an ideal gas, obtained by combining Boyle’s, Amontons’s, Charles’s and Avogadro’s laws.</source>
        <translation>Allgemeine Gasgleichung: Zusammenhang zwischen Druck, Volumen, Temperatur und Stoffmenge eines idealen Gases, gewonnen durch Verbinden der Gesetze von Boyle-Mariotte, Amontons, Gay-Lussac und Avogadro.</translation>
    </message>
    <message>
        <source>In the &quot;Value to be calculated&quot; combobox, choose the gas property you want to determine. Use the track bars to assign values to the other gas properties. When done, push the &quot;Calculate&quot; button to do the calculation.</source>
        <translation>Im Auswahlfeld „Gesuchte Größe“ die Zustandsgröße wählen, die bestimmt werden soll. Mit den Schiebereglern die Werte der übrigen Größen einstellen. Danach auf „Berechnen“ klicken, um die Berechnung auszuführen.</translation>
    </message>
    <message>
        <source>Gas law</source>
        <translation>Gasgesetz</translation>
    </message>
    <message>
        <source>Technical reason: %1</source>
        <translation>Technischer Grund: %1</translation>
    </message>
    <message>
        <source>The new values of the gas could not be worked out: something unexpected went wrong. Your last change was undone, so the window shows the values from before it.</source>
        <translation>Die neuen Werte des Gases konnten nicht berechnet werden: Etwas Unerwartetes ist schiefgegangen. Ihre letzte Änderung wurde rückgängig gemacht; das Fenster zeigt wieder die vorherigen Werte.</translation>
    </message>
    <message>
        <source>The new values of the gas could not be worked out: a value would have had to be divided by zero. Your last change was undone, so the window shows the values from before it.</source>
        <translation>Die neuen Werte des Gases konnten nicht berechnet werden: Ein Wert hätte durch null geteilt werden müssen. Ihre letzte Änderung wurde rückgängig gemacht; das Fenster zeigt wieder die vorherigen Werte.</translation>
    </message>
    <message>
        <source>The new values of the gas could not be worked out: a value became too large to show, or had no valid result. Your last change was undone, so the window shows the values from before it.</source>
        <translation>Die neuen Werte des Gases konnten nicht berechnet werden: Ein Wert wurde zu groß für die Anzeige oder hatte kein gültiges Ergebnis. Ihre letzte Änderung wurde rückgängig gemacht; das Fenster zeigt wieder die vorherigen Werte.</translation>
    </message>
    <message>
        <source>The new values of the gas could not be worked out: a value became too large to work with. Your last change was undone, so the window shows the values from before it.</source>
        <translation>Die neuen Werte des Gases konnten nicht berechnet werden: Ein Wert wurde für die Berechnung zu groß. Ihre letzte Änderung wurde rückgängig gemacht; das Fenster zeigt wieder die vorherigen Werte.</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>unbekannter Fehler</translation>
    </message>
    <message>
        <source>Out of date: press Calculate</source>
        <translation>Veraltet: auf „Berechnen“ klicken</translation>
    </message>
    <message>
        <source>View menu</source>
        <translation>Menü Ansicht</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>Fit to Screen</source>
        <translation>An Bildschirm anpassen</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Als CSV speichern</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Erfassen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>C&amp;lear all</source>
        <translation>&amp;Alle löschen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Save as CSV…</source>
        <translation>Als CSV &amp;speichern…</translation>
    </message>
    <message>
        <source>measurements.csv</source>
        <translation>messwerte.csv</translation>
    </message>
    <message>
        <source>Do you want to save the measurements before you exit?</source>
        <translation>Möchten Sie die Messwerte vor dem Beenden speichern?</translation>
    </message>
    <message>
        <source>The measurements could not be saved to %1.</source>
        <translation>Die Messwerte konnten nicht unter %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>%1
The table is kept as it was.</source>
        <translation>%1
Die Tabelle bleibt unverändert.</translation>
    </message>
    <message>
        <source>Diagram</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Messwerte</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Law</source>
        <translation>Gesetz</translation>
    </message>
    <message>
        <source>Gas 1</source>
        <translation>Gas 1</translation>
    </message>
    <message>
        <source>Gas 2</source>
        <translation>Gas 2</translation>
    </message>
    <message>
        <source>Gas 1 pressure</source>
        <translation>Partialdruck Gas 1</translation>
    </message>
    <message>
        <source>Gas 2 pressure</source>
        <translation>Partialdruck Gas 2</translation>
    </message>
    <message>
        <source>%1 at %2 and %3</source>
        <translation>%1 bei %2 und %3</translation>
    </message>
    <message>
        <source>Present state</source>
        <translation>Aktueller Zustand</translation>
    </message>
    <message>
        <source>Present state: %1, %2</source>
        <translation>Aktueller Zustand: %1, %2</translation>
    </message>
    <message>
        <source>Recorded measurements</source>
        <translation>Erfasste Messwerte</translation>
    </message>
    <message>
        <source>Digits left out</source>
        <translation>Ziffern ausgelassen</translation>
    </message>
    <message>
        <source>Everything stays as it was.</source>
        <translation>Alles bleibt, wie es war.</translation>
    </message>
    <message>
        <source>Do you want to clear all measurements?</source>
        <translation>Möchten Sie alle Messwerte löschen?</translation>
    </message>
    <message>
        <source>The diagram could not be opened: %1</source>
        <translation>Das Diagramm konnte nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>Only %1 of %2 bytes were written.</source>
        <translation>Nur %1 von %2 Bytes wurden geschrieben.</translation>
    </message>
    <message>
        <source>Quit Kinetra</source>
        <translation>Kinetra beenden</translation>
    </message>
    <message>
        <source>Discard rows</source>
        <translation>Messwerte verwerfen</translation>
    </message>
    <message numerus="yes">
        <source>%n recorded measurement has not been saved. Without saving it is lost.</source>
        <translation>
            <numerusform>%n erfasster Messwert ist noch nicht gespeichert. Ohne Speichern geht er verloren.</numerusform>
            <numerusform>%n erfasste Messwerte sind noch nicht gespeichert. Ohne Speichern gehen sie verloren.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n recorded measurements have not been saved. Without saving they are lost.</source>
        <translation>
            <numerusform>%n erfasster Messwert ist noch nicht gespeichert. Ohne Speichern geht er verloren.</numerusform>
            <numerusform>%n erfasste Messwerte sind noch nicht gespeichert. Ohne Speichern gehen sie verloren.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n recorded measurement has not been saved. If you clear the table, it is lost.</source>
        <translation>
            <numerusform>%n erfasster Messwert ist noch nicht gespeichert. Wenn Sie die Tabelle leeren, geht er verloren.</numerusform>
            <numerusform>%n erfasste Messwerte sind noch nicht gespeichert. Wenn Sie die Tabelle leeren, gehen sie verloren.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n recorded measurements have not been saved. If you clear the table, they are lost.</source>
        <translation>
            <numerusform>%n erfasster Messwert ist noch nicht gespeichert. Wenn Sie die Tabelle leeren, geht er verloren.</numerusform>
            <numerusform>%n erfasste Messwerte sind noch nicht gespeichert. Wenn Sie die Tabelle leeren, gehen sie verloren.</numerusform>
        </translation>
    </message>
    <message>
        <source>Shortened; the full value is %1</source>
        <translation>Gekürzt angezeigt; der vollständige Wert ist %1</translation>
    </message>
    <message>
        <source>This change was not made: it would leave the gas a volume of zero or less, which is impossible.</source>
        <translation>Diese Änderung wurde nicht ausgeführt: Das Gas hätte danach ein Volumen von null oder weniger, und das ist unmöglich.</translation>
    </message>
    <message>
        <source>This change was not made: it would leave the gas a pressure of zero or less, which is impossible.</source>
        <translation>Diese Änderung wurde nicht ausgeführt: Das Gas hätte danach einen Druck von null oder weniger, und das ist unmöglich.</translation>
    </message>
    <message>
        <source>This change was not made: it would cool the gas to absolute zero or below, which is impossible.</source>
        <translation>Diese Änderung wurde nicht ausgeführt: Das Gas würde auf den absoluten Nullpunkt oder darunter abgekühlt, und das ist unmöglich.</translation>
    </message>
    <message>
        <source>This change was not made: it would leave no gas at all, which is impossible.</source>
        <translation>Diese Änderung wurde nicht ausgeführt: Danach bliebe überhaupt kein Gas übrig, und das ist unmöglich.</translation>
    </message>
    <message>
        <source>This change was not made: it would give gas 1 an amount below zero, which is impossible.</source>
        <translation>Diese Änderung wurde nicht ausgeführt: Gas 1 hätte danach eine negative Stoffmenge, und das ist unmöglich.</translation>
    </message>
    <message>
        <source>This change was not made: it would give gas 2 an amount below zero, which is impossible.</source>
        <translation>Diese Änderung wurde nicht ausgeführt: Gas 2 hätte danach eine negative Stoffmenge, und das ist unmöglich.</translation>
    </message>
    <message>
        <source>This change was not made: the amounts of gas 1 and gas 2 would no longer add up to the total, which is impossible.</source>
        <translation>Diese Änderung wurde nicht ausgeführt: Die Stoffmengen von Gas 1 und Gas 2 ergäben zusammen nicht mehr die gesamte Stoffmenge, und das ist unmöglich.</translation>
    </message>
    <message>
        <source>V = k·1/P</source>
        <translation>V = k·1/p</translation>
    </message>
    <message>
        <source>Boyle’s law</source>
        <translation>Boyle-Mariotte</translation>
    </message>
    <message>
        <source>The first four options of the radio buttons each concern the proportionality between two gas properties, while the other two properties are held constant. Move the slider of one of the two variable properties: the new value of the other one is calculated and the drawing changes accordingly. The fifth option concerns the combined formula of the ideal gas law, &quot;P·V&#xa0;=&#xa0;n·R·T&quot;, where R is the universal gas constant, &quot;8.314&#xa0;kPa·L·mol⁻¹·K⁻¹&quot;. In this mode, choose in the drop-down list the property to calculate, set the other three properties with the sliders and push the &quot;Calculate&quot; button to do the calculation.</source>
        <translation>Die ersten vier Optionsfelder behandeln jeweils die Proportionalität zwischen zwei Zustandsgrößen, während die beiden anderen Größen konstant gehalten werden. Verschieben Sie den Schieberegler einer der beiden veränderlichen Größen: Der neue Wert der anderen wird berechnet, und die Zeichnung ändert sich entsprechend. Das fünfte Optionsfeld betrifft die allgemeine Gasgleichung „p·V&#xa0;=&#xa0;n·R·T“, wobei R die universelle Gaskonstante ist, „8,314&#xa0;kPa·L·mol⁻¹·K⁻¹“. Wählen Sie in diesem Modus in der Auswahlliste die zu berechnende Größe, stellen Sie die drei anderen Größen mit den Schiebereglern ein und klicken Sie auf „Berechnen“, um die Berechnung auszuführen.</translation>
    </message>
    <message>
        <source>The limits of the sliders are chosen so that, starting from standard conditions (&quot;T&#xa0;=&#xa0;273.15&#xa0;K and P&#xa0;=&#xa0;101.325&#xa0;kPa, 22.4&#xa0;L contain 1&#xa0;mol of gas&quot;), the limits of the slider of one of two proportional properties correspond to the limits of the slider of the other one. So that this holds for all four basic laws, the limits of the temperature slider change when you pass from one law to another. The &quot;Reset&quot; command in the &quot;File&quot; menu returns the gas to standard conditions. Away from standard conditions, the value of a property may fall outside the limits of its slider: the label of the slider then turns red, meaning that the position of the slider no longer matches the value. This affects neither the other sliders, nor the calculation, nor the drawing; but clicking a slider with a red label makes the value of its property jump to the minimum or maximum of the slider.</source>
        <translation>Die Grenzen der Schieberegler sind so gewählt, dass, ausgehend von Normbedingungen („T&#xa0;=&#xa0;273,15&#xa0;K und p&#xa0;=&#xa0;101,325&#xa0;kPa: 22,4&#xa0;L enthalten 1&#xa0;mol Gas“), die Grenzen des Reglers der einen von zwei proportionalen Größen den Grenzen des Reglers der anderen entsprechen. Damit dies für alle vier Grundgesetze gilt, ändern sich die Grenzen des Temperaturreglers, wenn Sie von einem Gesetz zu einem anderen wechseln. Der Befehl „Zurücksetzen“ im Menü „Datei“ bringt das Gas auf Normbedingungen zurück. Abseits der Normbedingungen kann der Wert einer Größe außerhalb der Grenzen ihres Reglers liegen: Die Beschriftung des Reglers wird dann rot, das heißt, die Stellung des Reglers entspricht nicht mehr dem Wert. Das wirkt sich weder auf die anderen Regler noch auf die Berechnung oder die Zeichnung aus; ein Klick auf einen Regler mit roter Beschriftung lässt den Wert seiner Größe jedoch auf das Minimum oder Maximum des Reglers springen.</translation>
    </message>
    <message>
        <source>The Ideal Gas Laws</source>
        <translation>Die idealen Gasgesetze</translation>
    </message>
    <message>
        <source>CSV (comma, decimal point)</source>
        <translation>CSV (Komma, Dezimalpunkt)</translation>
    </message>
    <message>
        <source>CSV for spreadsheets in German (semicolon, decimal comma)</source>
        <translation>CSV für Tabellenkalkulationen auf Deutsch (Semikolon, Dezimalkomma)</translation>
    </message>
    <message>
        <source>CSV for spreadsheets in French (semicolon, decimal comma)</source>
        <translation>CSV für Tabellenkalkulationen auf Französisch (Semikolon, Dezimalkomma)</translation>
    </message>
    <message>
        <source>CSV for spreadsheets in Spanish (semicolon, decimal comma)</source>
        <translation>CSV für Tabellenkalkulationen auf Spanisch (Semikolon, Dezimalkomma)</translation>
    </message>
    <message>
        <source>CSV for spreadsheets with a decimal comma (semicolon, decimal comma)</source>
        <translation>CSV für Tabellenkalkulationen mit Dezimalkomma (Semikolon, Dezimalkomma)</translation>
    </message>
    <message>
        <source>&amp;Form:</source>
        <translation>&amp;Darstellung:</translation>
    </message>
    <message>
        <source>Picture &amp;width:</source>
        <translation>&amp;Bildbreite:</translation>
    </message>
    <message>
        <source>as the window</source>
        <translation>wie das Fenster</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Save &amp;Picture…</source>
        <translation>&amp;Bild speichern…</translation>
    </message>
    <message>
        <source>diagram.png</source>
        <translation>diagramm.png</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>SVG pictures (*.svg)</source>
        <translation>SVG-Bilder (*.svg)</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1.</source>
        <translation>Das Bild konnte nicht unter %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>P against V</source>
        <translation>P gegen V</translation>
    </message>
    <message>
        <source>P against 1/V</source>
        <translation>P gegen 1/V</translation>
    </message>
    <message>
        <source>P against T in K</source>
        <translation>P gegen T in K</translation>
    </message>
    <message>
        <source>P against T in °C</source>
        <translation>P gegen T in °C</translation>
    </message>
    <message>
        <source>V against T in K</source>
        <translation>V gegen T in K</translation>
    </message>
    <message>
        <source>V against T in °C</source>
        <translation>V gegen T in °C</translation>
    </message>
    <message>
        <source>V against n</source>
        <translation>V gegen n</translation>
    </message>
    <message>
        <source>P·V against n·T</source>
        <translation>P·V gegen n·T</translation>
    </message>
    <message>
        <source>1/Volume</source>
        <translation>1/Volumen</translation>
    </message>
    <message>
        <source>Pressure × volume</source>
        <translation>Druck × Volumen</translation>
    </message>
    <message>
        <source>Total gas × temperature</source>
        <translation>Gas gesamt × Temperatur</translation>
    </message>
    <message>
        <source>P/T = %1 kPa/K; P = 0 at %2</source>
        <translation>P/T = %1 kPa/K; P = 0 bei %2</translation>
    </message>
    <message>
        <source>V/T = %1 L/K; V = 0 at %2</source>
        <translation>V/T = %1 L/K; V = 0 bei %2</translation>
    </message>
    <message>
        <source>At %1 and %2</source>
        <translation>Bei %1 und %2</translation>
    </message>
    <message>
        <source>At %1 and %2: %3</source>
        <translation>Bei %1 und %2: %3</translation>
    </message>
    <message>
        <source>%1 more at other held values</source>
        <translation>%1 weitere bei anderen festen Werten</translation>
    </message>
    <message>
        <source>absolute zero</source>
        <translation>absoluter Nullpunkt</translation>
    </message>
    <message>
        <source>%1 litre</source>
        <translation>%1 Liter</translation>
    </message>
    <message>
        <source>%1 litres</source>
        <translation>%1 Liter</translation>
    </message>
    <message>
        <source>%1 kilopascal</source>
        <translation>%1 Kilopascal</translation>
    </message>
    <message>
        <source>%1 kilopascals</source>
        <translation>%1 Kilopascal</translation>
    </message>
    <message>
        <source>%1 atmosphere</source>
        <translation>%1 Atmosphäre</translation>
    </message>
    <message>
        <source>%1 atmospheres</source>
        <translation>%1 Atmosphären</translation>
    </message>
    <message>
        <source>%1 kelvin</source>
        <translation>%1 Kelvin</translation>
    </message>
    <message>
        <source>%1 degree Celsius</source>
        <translation>%1 Grad Celsius</translation>
    </message>
    <message>
        <source>%1 degrees Celsius</source>
        <translation>%1 Grad Celsius</translation>
    </message>
    <message>
        <source>%1 mole</source>
        <translation>%1 Mol</translation>
    </message>
    <message>
        <source>%1 moles</source>
        <translation>%1 Mol</translation>
    </message>
    <message>
        <source>Row %1 recorded</source>
        <translation>Zeile %1 aufgezeichnet</translation>
    </message>
    <message>
        <source>%1 to be calculated</source>
        <translation>%1 wird berechnet</translation>
    </message>
    <message>
        <source>Standard conditions</source>
        <translation>Normbedingungen</translation>
    </message>
    <message>
        <source>The volume was not changed.</source>
        <translation>Das Volumen wurde nicht verändert.</translation>
    </message>
    <message>
        <source>The pressure was not changed.</source>
        <translation>Der Druck wurde nicht verändert.</translation>
    </message>
    <message>
        <source>The temperature was not changed.</source>
        <translation>Die Temperatur wurde nicht verändert.</translation>
    </message>
    <message>
        <source>The amount of gas was not changed.</source>
        <translation>Die Stoffmenge wurde nicht verändert.</translation>
    </message>
    <message>
        <source>At %1 atm and %2 °C, %3 mol would need %4 L, more than the %5 L the box holds.</source>
        <translation>Bei %1 atm und %2 °C bräuchten %3 mol %4 L, mehr als die %5 L, die der Kasten fasst.</translation>
    </message>
    <message>
        <source>At %1 atm and %2 °C, %3 mol would need only %4 L, less than the %5 L the box holds at least.</source>
        <translation>Bei %1 atm und %2 °C bräuchten %3 mol nur %4 L, weniger als die %5 L, die der Kasten mindestens fasst.</translation>
    </message>
    <message>
        <source>In %1 L at %2 °C, %3 mol would press with %4 atm, more than the %5 atm the pressure slider reaches.</source>
        <translation>In %1 L bei %2 °C hätten %3 mol einen Druck von %4 atm, mehr als die %5 atm, bis zu denen der Druckregler reicht.</translation>
    </message>
    <message>
        <source>In %1 L at %2 °C, %3 mol would press with only %4 atm, less than the %5 atm the pressure slider reaches.</source>
        <translation>In %1 L bei %2 °C hätten %3 mol nur einen Druck von %4 atm, weniger als die %5 atm, bis zu denen der Druckregler reicht.</translation>
    </message>
    <message>
        <source>In %1 L at %2 atm, %3 mol would have to be %4 °C, hotter than the %5 °C the temperature slider reaches.</source>
        <translation>In %1 L bei %2 atm müssten %3 mol %4 °C haben, wärmer als die %5 °C, bis zu denen der Temperaturregler reicht.</translation>
    </message>
    <message>
        <source>In %1 L at %2 atm, %3 mol would have to be %4 °C, colder than the %5 °C the temperature slider reaches.</source>
        <translation>In %1 L bei %2 atm müssten %3 mol %4 °C haben, kälter als die %5 °C, bis zu denen der Temperaturregler reicht.</translation>
    </message>
    <message>
        <source>In %1 L at %2 atm and %3 °C there would be %4 mol of gas, more than the %5 mol the two gas sliders hold.</source>
        <translation>In %1 L bei %2 atm und %3 °C wären %4 mol Gas, mehr als die %5 mol, die die beiden Gasregler zusammen fassen.</translation>
    </message>
    <message>
        <source>In %1 L at %2 atm and %3 °C there would be only %4 mol of gas, less than the %5 mol the gas sliders hold at least.</source>
        <translation>In %1 L bei %2 atm und %3 °C wären nur %4 mol Gas, weniger als die %5 mol, die die Gasregler mindestens fassen.</translation>
    </message>
    <message>
        <source>In %1 L at %2 atm and %3 °C, gas %4 would need %5 mol, more than the %6 mol its slider holds.</source>
        <translation>In %1 L bei %2 atm und %3 °C bräuchte Gas %4 %5 mol, mehr als die %6 mol, die sein Regler fasst.</translation>
    </message>
    <message>
        <source>In %1 L at %2 atm and %3 °C, gas %4 would need %5 mol, less than the %6 mol its slider holds at least.</source>
        <translation>In %1 L bei %2 atm und %3 °C bräuchte Gas %4 %5 mol, weniger als die %6 mol, die sein Regler mindestens fasst.</translation>
    </message>
    <message>
        <source>Not yet worked out for Boyle’s law: move a slider</source>
        <translation>Für das Gesetz von Boyle-Mariotte noch nicht berechnet: einen Regler bewegen</translation>
    </message>
    <message>
        <source>Not yet worked out for Amontons’s law: move a slider</source>
        <translation>Für das Gesetz von Amontons noch nicht berechnet: einen Regler bewegen</translation>
    </message>
    <message>
        <source>Not yet worked out for Charles’s law: move a slider</source>
        <translation>Für das Gesetz von Gay-Lussac noch nicht berechnet: einen Regler bewegen</translation>
    </message>
    <message>
        <source>Not yet worked out for Avogadro’s law: move a slider</source>
        <translation>Für das Gesetz von Avogadro noch nicht berechnet: einen Regler bewegen</translation>
    </message>
    <message>
        <source>Press Calculate first.</source>
        <translation>Zuerst auf „Berechnen“ klicken.</translation>
    </message>
    <message>
        <source>Move a slider first: that works them out by this law.</source>
        <translation>Zuerst einen Regler bewegen: Dann werden sie nach diesem Gesetz berechnet.</translation>
    </message>
    <message>
        <source>Nothing was recorded: the values in grey are not worked out yet.</source>
        <translation>Nichts wurde erfasst: Die grauen Werte sind noch nicht berechnet.</translation>
    </message>
    <message>
        <source>This change was not made: volume, pressure, temperature and amount would no longer fit together as P·V = n·R·T.</source>
        <translation>Diese Änderung wurde nicht ausgeführt: Volumen, Druck, Temperatur und Stoffmenge erfüllten zusammen nicht mehr P·V = n·R·T.</translation>
    </message>
    <message>
        <source>Moving Molecules</source>
        <translation>Bewegte Moleküle</translation>
    </message>
    <message>
        <source>push of the molecules</source>
        <translation>Stoßkraft der Moleküle</translation>
    </message>
    <message>
        <source>View › Moving Molecules sets the molecules moving: each circle flies in a straight line and bounces off the walls of the box, which is then outlined. Their speeds follow the temperature as the Maxwell–Boltzmann distribution says, for a molar mass of 28 g/mol for gas 1 (blue, as nitrogen) and 44 g/mol for gas 2 (green, as carbon dioxide): the heavier green molecules are slower. The thin bar beside the barometer shows the push of the molecules on the walls, averaged over the last two seconds; it follows the pressure in every law. View › Molecule Speeds shows their speeds as a chart. The motion changes no value: the calculations and the read-outs are the same with it or without it.</source>
        <translation>Ansicht › Bewegte Moleküle setzt die Moleküle in Bewegung: Jeder Kreis fliegt geradeaus und prallt von den Wänden des Kastens ab, der dann umrandet wird. Ihre Geschwindigkeiten folgen der Temperatur, wie es die Maxwell-Boltzmann-Verteilung angibt, für eine molare Masse von 28 g/mol bei Gas 1 (blau, wie Stickstoff) und 44 g/mol bei Gas 2 (grün, wie Kohlenstoffdioxid): Die schwereren grünen Moleküle sind langsamer. Der schmale Balken neben dem Barometer zeigt die Stoßkraft der Moleküle auf die Wände, gemittelt über die letzten zwei Sekunden; er folgt bei jedem Gesetz dem Druck. Ansicht › Molekülgeschwindigkeiten zeigt ihre Geschwindigkeiten als Diagramm. Die Bewegung ändert keinen Wert: Die Berechnungen und die Anzeigen sind mit und ohne sie dieselben.</translation>
    </message>
    <message>
        <source>The speed chart could not be opened: %1</source>
        <translation>Das Geschwindigkeitsdiagramm konnte nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>Maxwell–Boltzmann, gas 1</source>
        <translation>Maxwell-Boltzmann, Gas 1</translation>
    </message>
    <message>
        <source>Maxwell–Boltzmann, gas 2</source>
        <translation>Maxwell-Boltzmann, Gas 2</translation>
    </message>
    <message>
        <source>Speed (m/s)</source>
        <translation>Geschwindigkeit (m/s)</translation>
    </message>
    <message>
        <source>Molecules (% per 100 m/s)</source>
        <translation>Moleküle (% je 100 m/s)</translation>
    </message>
    <message>
        <source>Molecule speeds at %1 °C</source>
        <translation>Molekülgeschwindigkeiten bei %1 °C</translation>
    </message>
    <message>
        <source>Molecule Speeds</source>
        <translation>Molekülgeschwindigkeiten</translation>
    </message>
    <message>
        <source>Do you want to delete the selected measurements?</source>
        <translation>Möchten Sie die ausgewählten Messwerte löschen?</translation>
    </message>
    <message>
        <source>Some of them have not been saved. If you delete them, they are lost.</source>
        <translation>Einige davon sind noch nicht gespeichert. Wenn Sie sie löschen, gehen sie verloren.</translation>
    </message>
    <message>
        <source>Kept constant</source>
        <translation>Konstante Größe</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>Wert der Konstanten</translation>
    </message>
    <message>
        <source>Thermometer scale in degrees Celsius</source>
        <translation>Thermometerskala in Grad Celsius</translation>
    </message>
    <message>
        <source>Barometer scale in atmospheres</source>
        <translation>Barometerskala in Atmosphären</translation>
    </message>
    <message>
        <source>Zoom: %1 %</source>
        <translation>Zoomstufe: %1 %</translation>
    </message>
    <message numerus="yes">
        <source>Measurements (%n row)</source>
        <translation>
            <numerusform>Messwerte (%n Zeile)</numerusform>
            <numerusform>Messwerte (%n Zeilen)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Measurements (%n rows)</source>
        <translation>
            <numerusform>Messwerte (%n Zeile)</numerusform>
            <numerusform>Messwerte (%n Zeilen)</numerusform>
        </translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>atm</source>
        <translation>atm</translation>
    </message>
    <message>
        <source>Out of range: the slider stands at its end</source>
        <translation>Außerhalb des Bereichs: Der Regler steht an seinem Ende</translation>
    </message>
    <message>
        <source>Large Read-outs</source>
        <translation>Große Anzeige</translation>
    </message>
    <message>
        <source>Large &amp;Read-outs</source>
        <translation>&amp;Große Anzeige</translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation>Einführung</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Moves to the next or the previous control, in reading order.</source>
        <translation>Springt zum nächsten oder vorigen Bedienelement, in Leserichtung.</translation>
    </message>
    <message>
        <source>Opens the menu, or presses the button, whose underlined letter it is; in an open menu the letter alone chooses.</source>
        <translation>Öffnet das Menü oder drückt die Schaltfläche mit diesem unterstrichenen Buchstaben; in einem geöffneten Menü genügt der Buchstabe allein.</translation>
    </message>
    <message>
        <source>Presses the button that has the focus, such as Calculate.</source>
        <translation>Drückt die Schaltfläche, die den Fokus hat, zum Beispiel „Berechnen“.</translation>
    </message>
    <message>
        <source>Zooms all windows in or out, a step for each notch of the mouse wheel.</source>
        <translation>Vergrößert oder verkleinert alle Fenster, um eine Stufe je Raste des Mausrads.</translation>
    </message>
    <message>
        <source>Leaves full screen.</source>
        <translation>Beendet das Vollbild.</translation>
    </message>
    <message>
        <source>In the law buttons, chooses the law: Tab reaches the chosen law, the arrow keys choose another.</source>
        <translation>Wählt bei den Gesetzen das Gesetz: Die Tabulatortaste führt zum gewählten Gesetz, die Pfeiltasten wählen ein anderes.</translation>
    </message>
    <message>
        <source>On a slider, moves it by a small step.</source>
        <translation>Verschiebt einen Schieberegler um einen kleinen Schritt.</translation>
    </message>
    <message>
        <source>On a slider, moves it by a large step, as a click on its track does.</source>
        <translation>Verschiebt einen Schieberegler um einen großen Schritt, wie ein Klick auf seine Schiene.</translation>
    </message>
    <message>
        <source>On a slider, moves it to its lowest or its highest value.</source>
        <translation>Setzt einen Schieberegler auf seinen kleinsten oder größten Wert.</translation>
    </message>
    <message>
        <source>In the list of the value to be calculated, chooses the value; Alt+Down opens the list.</source>
        <translation>Wählt in der Liste „Gesuchte Größe“ die Größe; Alt+Herunter öffnet die Liste.</translation>
    </message>
    <message>
        <source>On a read-out, which Tab reaches as it reaches the controls: Ctrl+A selects its value, Ctrl+C copies it.</source>
        <translation>In einer Anzeige, die die Tabulatortaste wie die Bedienelemente erreicht: Strg+A markiert ihren Wert, Strg+C kopiert ihn.</translation>
    </message>
    <message>
        <source>In the table, moves from row to row; with Shift, selects the rows on the way; Ctrl+A selects every row.</source>
        <translation>Geht in der Tabelle von Zeile zu Zeile; mit Umschalt werden die Zeilen auf dem Weg markiert; Strg+A markiert alle Zeilen.</translation>
    </message>
    <message>
        <source>Copies the selected rows, or every row when none is selected, to paste into a spreadsheet.</source>
        <translation>Kopiert die markierten Zeilen, oder alle, wenn keine markiert ist, zum Einfügen in eine Tabellenkalkulation.</translation>
    </message>
    <message>
        <source>Deletes the selected rows; it asks first when some of them were never saved.</source>
        <translation>Löscht die markierten Zeilen; sind darunter ungespeicherte, wird zuerst nachgefragt.</translation>
    </message>
    <message>
        <source>Copies the diagram as a picture.</source>
        <translation>Kopiert das Diagramm als Bild.</translation>
    </message>
    <message>
        <source>Scrolls the text that has the focus.</source>
        <translation>Blättert im Text, der den Fokus hat.</translation>
    </message>
    <message>
        <source>On the tabs below the text, turns to another page.</source>
        <translation>Wechselt auf den Reitern unter dem Text zu einer anderen Seite.</translation>
    </message>
    <message>
        <source>Ctrl+mouse wheel</source>
        <translation>Strg+Mausrad</translation>
    </message>
    <message>
        <source>Alt+underlined letter</source>
        <translation>Alt+unterstrichener Buchstabe</translation>
    </message>
    <message>
        <source>The menus</source>
        <translation>Die Menüs</translation>
    </message>
    <message>
        <source>In every window</source>
        <translation>In jedem Fenster</translation>
    </message>
    <message>
        <source>In the main window</source>
        <translation>Im Hauptfenster</translation>
    </message>
    <message>
        <source>In the measurements window</source>
        <translation>Im Fenster „Messwerte“</translation>
    </message>
    <message>
        <source>In the diagram window</source>
        <translation>Im Fenster „Diagramm“</translation>
    </message>
    <message>
        <source>In the help window</source>
        <translation>Im Hilfefenster</translation>
    </message>
    <message>
        <source>Closes the window it is pressed in, except the main window; closes the About notice too.</source>
        <translation>Schließt das Fenster, in dem sie gedrückt wird, außer dem Hauptfenster; schließt auch den Hinweis „Über Kinetra“.</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Rückgängig gemacht</translation>
    </message>
    <message>
        <source>Redone</source>
        <translation>Wiederholt</translation>
    </message>
    <message>
        <source>Recording measurements</source>
        <translation>Messwerte erfassen</translation>
    </message>
    <message>
        <source>File › Record (Ctrl+R, from any window) writes the present read-outs into a new row of the measurements, and a short note below the read-outs tells the row’s number. View › Measurements (Ctrl+M) shows the table: each row holds the law, the volume, the pressure, the temperature, the amounts of gas, and what its law keeps constant with its value, such as P·V under Boyle’s law, so that the class can see it stay the same from row to row. While a value still awaits Calculate (it is shown in grey), nothing is recorded and a note says why.</source>
        <translation>Datei › Erfassen (Strg+R, aus jedem Fenster) schreibt die aktuellen Anzeigen als neue Zeile in die Messwerte; ein kurzer Hinweis unter den Anzeigen nennt die Nummer der Zeile. Ansicht › Messwerte (Strg+M) zeigt die Tabelle: Jede Zeile enthält das Gesetz, das Volumen, den Druck, die Temperatur, die Stoffmengen und die Größe, die ihr Gesetz konstant hält, mit ihrem Wert, etwa p·V beim Gesetz von Boyle-Mariotte. So sieht die Klasse, dass sie von Zeile zu Zeile gleich bleibt. Solange ein Wert noch auf „Berechnen“ wartet (er ist grau dargestellt), wird nichts erfasst, und ein Hinweis sagt, warum.</translation>
    </message>
    <message>
        <source>Copy (Ctrl+C) puts the selected rows, or every row when none is selected, on the clipboard, ready to paste into a spreadsheet. Save as CSV… writes the table to a file: with commas and decimal points, or, where numbers are written with a decimal comma, with semicolons and decimal commas, as a spreadsheet in that language expects. Delete (the Del key) removes the selected rows and Clear all removes every row; both ask first when rows that were never saved would be lost, and so does File › Exit.</source>
        <translation>Kopieren (Strg+C) legt die markierten Zeilen, oder alle, wenn keine markiert ist, in die Zwischenablage, bereit zum Einfügen in eine Tabellenkalkulation. Als CSV speichern… schreibt die Tabelle in eine Datei: mit Kommas und Dezimalpunkten oder, wo Zahlen mit Dezimalkomma geschrieben werden, mit Semikolons und Dezimalkommas, wie es eine Tabellenkalkulation in dieser Sprache erwartet. Löschen (Entf-Taste) entfernt die markierten Zeilen, Alle löschen entfernt alle; beide fragen zuerst nach, wenn nie gespeicherte Zeilen verloren gingen, ebenso Datei › Beenden.</translation>
    </message>
    <message>
        <source>The diagram</source>
        <translation>Das Diagramm</translation>
    </message>
    <message>
        <source>View › Diagram (Ctrl+D) draws the chosen law’s curve at the present state: for Boyle’s law, the pressure against the volume at the present amount and temperature. The present state is the large dot; when a value lies beyond its slider, the dot stands in red at the edge. The recorded measurements of the same law are drawn as points, so that the class sees them lie on the curve.</source>
        <translation>Ansicht › Diagramm (Strg+D) zeichnet die Kurve des gewählten Gesetzes beim aktuellen Zustand: beim Gesetz von Boyle-Mariotte den Druck über dem Volumen bei der aktuellen Stoffmenge und Temperatur. Der aktuelle Zustand ist der große Punkt; liegt ein Wert außerhalb seines Schiebereglers, steht der Punkt rot am Rand. Die erfassten Messwerte desselben Gesetzes erscheinen als Punkte, so sieht die Klasse, dass sie auf der Kurve liegen.</translation>
    </message>
    <message>
        <source>The Form list chooses how the law is drawn. Besides the curve itself, the laws have straight-line forms: Boyle’s law as the pressure against 1/V, Amontons’s and Charles’s laws against the temperature in kelvin or in degrees Celsius, with the line drawn on down to absolute zero, and the ideal gas law as P·V against n·T, whose slope is the gas constant R. Through the points recorded at the same held values the diagram draws the best straight line (least squares), and its legend says what the line gives: P·V, P/T or V/T with the temperature at which the pressure or the volume would reach zero, V/n, or R. Points recorded at other held values get a colour and a line of their own.</source>
        <translation>Die Liste „Darstellung“ wählt, wie das Gesetz gezeichnet wird. Neben der Kurve selbst haben die Gesetze Darstellungen als Gerade: das Gesetz von Boyle-Mariotte als Druck über 1/V, die Gesetze von Amontons und Gay-Lussac über der Temperatur in Kelvin oder in Grad Celsius, mit der Geraden bis zum absoluten Nullpunkt verlängert, und die allgemeine Gasgleichung als p·V über n·T, deren Steigung die Gaskonstante R ist. Durch die Punkte, die bei denselben konstant gehaltenen Werten erfasst wurden, zeichnet das Diagramm die Ausgleichsgerade (kleinste Quadrate), und seine Legende nennt, was die Gerade ergibt: p·V, p/T oder V/T mit der Temperatur, bei der Druck oder Volumen null würden, V/n oder R. Punkte, die bei anderen konstant gehaltenen Werten erfasst wurden, erhalten eine eigene Farbe und eine eigene Gerade.</translation>
    </message>
    <message>
        <source>Copy (Ctrl+C) puts the diagram on the clipboard as a picture, and Save Picture… saves it as a PNG or SVG file, for a worksheet or a presentation. Picture width sets the picture’s width in pixels; “as the window” takes the size the diagram has on the screen.</source>
        <translation>Kopieren (Strg+C) legt das Diagramm als Bild in die Zwischenablage, Bild speichern… speichert es als PNG- oder SVG-Datei, für ein Arbeitsblatt oder eine Präsentation. Bildbreite legt die Breite des Bildes in Pixeln fest; „wie das Fenster“ übernimmt die Größe, die das Diagramm auf dem Bildschirm hat.</translation>
    </message>
    <message>
        <source>Large read-outs for the back row</source>
        <translation>Große Anzeige für die letzte Reihe</translation>
    </message>
    <message>
        <source>View › Large Read-outs (Ctrl+L) opens a window with the volume, the pressure, the temperature and the total amount of gas in digits as large as the window allows, for the back row of the class. It follows every change and marks the values as the main window does: slanted and grey while they await Calculate, framed in red when a slider stands at its end short of the value.</source>
        <translation>Ansicht › Große Anzeige (Strg+L) öffnet ein Fenster mit Volumen, Druck, Temperatur und gesamter Stoffmenge in Ziffern, so groß das Fenster es erlaubt, für die letzte Reihe der Klasse. Es folgt jeder Änderung und kennzeichnet die Werte wie das Hauptfenster: schräg und grau, solange sie auf „Berechnen“ warten, rot umrahmt, wenn ein Schieberegler vor dem Wert an seinem Ende steht.</translation>
    </message>
    <message>
        <source>Zoom and full screen</source>
        <translation>Zoom und Vollbild</translation>
    </message>
    <message>
        <source>Moving molecules and their speeds</source>
        <translation>Bewegte Moleküle und ihre Geschwindigkeiten</translation>
    </message>
    <message>
        <source>View › Moving Molecules (Ctrl+Shift+M) sets the circles of the box flying, faster when it is hotter, and View › Molecule Speeds shows how many molecules of each gas have which speed, as bars under the Maxwell–Boltzmann curves at the present temperature. The introduction tells more; the motion changes none of the values.</source>
        <translation>Ansicht › Bewegte Moleküle (Strg+Umschalt+M) lässt die Kreise im Kasten fliegen, schneller, je heißer es ist, und Ansicht › Molekülgeschwindigkeiten zeigt, wie viele Moleküle jedes Gases welche Geschwindigkeit haben, als Balken unter den Maxwell-Boltzmann-Kurven bei der aktuellen Temperatur. Mehr steht in der Einführung; die Bewegung ändert keinen der Werte.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Everything can be done from the keyboard. The page Keyboard Shortcuts, which Help › Keyboard Shortcuts opens, lists every key of every window.</source>
        <translation>Alles lässt sich auch mit der Tastatur erledigen. Die Seite Tastenkürzel, die Hilfe › Tastenkürzel öffnet, nennt jede Taste jedes Fensters.</translation>
    </message>
    <message>
        <source>Using Kinetra</source>
        <translation>Kinetra benutzen</translation>
    </message>
    <message>
        <source>Undo and Redo</source>
        <translation>Rückgängig und Wiederholen</translation>
    </message>
    <message>
        <source>The View menu shows the present zoom. Zoom In (Ctrl++), Zoom Out (Ctrl+-), Actual Size (Ctrl+0) and Ctrl with the mouse wheel make all windows larger or smaller together; Fit to Screen chooses the largest zoom at which the main window fits on the screen. Full Screen (F11) fills the screen with the main window, which suits a projector; F11 or Esc leaves it. Zoomed larger than the screen, the main window scrolls, so that every read-out and Calculate stay within reach.</source>
        <translation>Das Menü Ansicht zeigt den aktuellen Zoom. Vergrößern (Strg++), Verkleinern (Strg+-), Originalgröße (Strg+0) und Strg mit dem Mausrad machen alle Fenster gemeinsam größer oder kleiner; An Bildschirm anpassen wählt den größten Zoom, bei dem das Hauptfenster auf den Bildschirm passt. Vollbild (F11) füllt den Bildschirm mit dem Hauptfenster, wie es für einen Beamer passt; F11 oder Esc beendet es. Ist das Hauptfenster größer gezoomt als der Bildschirm, lässt es sich rollen, sodass jede Anzeige und „Berechnen“ erreichbar bleiben.</translation>
    </message>
    <message>
        <source>All the keys of Kinetra, window by window. The keys of the menus work in every window, unless the list says otherwise.</source>
        <translation>Alle Tasten von Kinetra, Fenster für Fenster. Die Tasten der Menüs wirken in jedem Fenster, sofern die Liste nichts anderes sagt.</translation>
    </message>
    <message>
        <source>%1 (in the main window)</source>
        <translation>%1 (im Hauptfenster)</translation>
    </message>
    <message>
        <source>Undoes the last Record, Delete or Clear all of the table, here instead of the main window&apos;s last change.</source>
        <translation>Macht das letzte Erfassen, Löschen oder Alle löschen in der Tabelle rückgängig, hier statt der letzten Änderung im Hauptfenster.</translation>
    </message>
    <message>
        <source>Redoes the last Record, Delete or Clear all undone here.</source>
        <translation>Wiederholt das letzte hier rückgängig gemachte Erfassen, Löschen oder Alle löschen.</translation>
    </message>
    <message>
        <source>Edit › Undo (Ctrl+Z, in the main window) takes back the last change of the main window (a slider moved, a law or the value to be calculated chosen, Calculate, File › Reset) exactly as it was, the picture of the molecules included, step by step back to the start of the lesson or at least the last 1,000 changes; Edit › Redo (Ctrl+Shift+Z or Ctrl+Y) makes it again. A pupil’s slip no longer calls for File › Reset. The recorded rows have their own history: in the measurements window the same keys undo and redo Record, Delete and Clear all, so that an undo in the main window never takes a row away.</source>
        <translation>Bearbeiten › Rückgängig (Strg+Z, im Hauptfenster) nimmt die letzte Änderung im Hauptfenster zurück (einen verschobenen Schieberegler, ein gewähltes Gesetz oder eine gewählte gesuchte Größe, „Berechnen“, Datei › Zurücksetzen), genau wie sie war, samt dem Bild der Moleküle, Schritt für Schritt bis zum Beginn der Stunde oder mindestens über die letzten 1000 Änderungen; Bearbeiten › Wiederholen (Strg+Umschalt+Z oder Strg+Y) führt sie erneut aus. Ein Versehen eines Schülers erfordert kein Datei › Zurücksetzen mehr. Die erfassten Zeilen haben ihren eigenen Verlauf: Im Fenster „Messwerte“ nehmen dieselben Tasten Erfassen, Löschen und Alle löschen zurück oder wiederholen sie, sodass ein Rückgängig im Hauptfenster nie eine Zeile entfernt.</translation>
    </message>
    <message>
        <source>Arrange &amp;Windows</source>
        <translation>&amp;Fenster anordnen</translation>
    </message>
    <message>
        <source>Arranging the windows</source>
        <translation>Fenster anordnen</translation>
    </message>
    <message>
        <source>View › Arrange Windows places the main window and the open windows side by side or one above the other on the screen, none covering another, at the largest zoom that leaves each of them room; the windows are placed so at their first showing too. Once you move, size or zoom a window yourself, your choice stays until Arrange Windows is chosen again.</source>
        <translation>Ansicht › Fenster anordnen stellt das Hauptfenster und die geöffneten Fenster nebeneinander oder untereinander auf den Bildschirm, ohne dass eines ein anderes verdeckt, beim größten Zoom, der jedem genug Platz lässt; so werden die Fenster auch beim ersten Öffnen angeordnet. Sobald Sie ein Fenster selbst verschieben, in der Größe ändern oder zoomen, bleibt Ihre Wahl bestehen, bis Sie wieder Fenster anordnen wählen.</translation>
    </message>
</context>
<context>
    <name>Menu and software centre</name>
    <message>
        <source>Ideal Gas Laws</source>
        <translation>Ideale Gasgesetze</translation>
    </message>
    <message>
        <source>Explore the ideal gas laws with an enclosed mixture of two gases</source>
        <translation>Die idealen Gasgesetze an einem eingeschlossenen Gemisch zweier Gase erkunden</translation>
    </message>
    <message>
        <source>gas;pressure;volume;temperature;Boyle;Charles;chemistry;</source>
        <translation>Gas;Druck;Volumen;Temperatur;Stoffmenge;Boyle;Mariotte;Gay-Lussac;Charles;Amontons;Avogadro;Chemie;</translation>
    </message>
    <message>
        <source>Explore the ideal gas laws in one window</source>
        <translation>Die idealen Gasgesetze in einem Fenster erkunden</translation>
    </message>
    <message>
        <source>Kinetra is a small teaching program for chemistry lessons. One window shows an enclosed mixture of two gases by its volume, pressure, temperature and amount, drawn as coloured circles beside a thermometer and a barometer.</source>
        <translation>Kinetra ist ein kleines Lernprogramm für den Chemieunterricht. Ein Fenster zeigt ein eingeschlossenes Gemisch zweier Gase mit Volumen, Druck, Temperatur und Stoffmenge, gezeichnet als farbige Kreise neben einem Thermometer und einem Barometer.</translation>
    </message>
    <message>
        <source>Pupils pick one of Boyle&apos;s, Amontons&apos;s, Charles&apos;s or Avogadro&apos;s laws and move a slider to see the coupled property follow, or use the combined ideal gas law to compute any one property from the other three.</source>
        <translation>Die Schülerinnen und Schüler wählen das Gesetz von Boyle-Mariotte, von Amontons, von Gay-Lussac oder von Avogadro und sehen beim Verschieben eines Reglers, wie die gekoppelte Größe folgt, oder berechnen mit der allgemeinen Gasgleichung eine Größe aus den drei anderen.</translation>
    </message>
</context>
</TS>
