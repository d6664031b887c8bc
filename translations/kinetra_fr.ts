<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Kinetra</name>
    <message>
        <source>Division by zero</source>
        <translation>Division par zéro</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Opération en virgule flottante invalide</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Dépassement de capacité en virgule flottante</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>Menu principal</translation>
    </message>
    <message>
        <source>File menu</source>
        <translation>Menu Fichier</translation>
    </message>
    <message>
        <source>Help menu</source>
        <translation>Menu Aide</translation>
    </message>
    <message>
        <source>Molecule box, thermometer and barometer</source>
        <translation>Boîte des molécules, thermomètre et baromètre</translation>
    </message>
    <message>
        <source>Volume in litres</source>
        <translation>Volume en litres</translation>
    </message>
    <message>
        <source>Pressure in kilopascals</source>
        <translation>Pression en kilopascals</translation>
    </message>
    <message>
        <source>Pressure in atmospheres</source>
        <translation>Pression en atmosphères</translation>
    </message>
    <message>
        <source>Temperature in kelvin</source>
        <translation>Température en kelvins</translation>
    </message>
    <message>
        <source>Temperature in degrees Celsius</source>
        <translation>Température en degrés Celsius</translation>
    </message>
    <message>
        <source>Total gas in moles</source>
        <translation>Quantité totale de gaz en moles</translation>
    </message>
    <message>
        <source>Gas 1 (blue) in moles</source>
        <translation>Gaz 1 (bleu) en moles</translation>
    </message>
    <message>
        <source>Gas 2 (green) in moles</source>
        <translation>Gaz 2 (vert) en moles</translation>
    </message>
    <message>
        <source>Partial pressure of gas 1 in kilopascals</source>
        <translation>Pression partielle du gaz 1 en kilopascals</translation>
    </message>
    <message>
        <source>Partial pressure of gas 2 in kilopascals</source>
        <translation>Pression partielle du gaz 2 en kilopascals</translation>
    </message>
    <message>
        <source>Law: Boyle’s law</source>
        <translation>Loi&#xa0;: loi de Boyle-Mariotte</translation>
    </message>
    <message>
        <source>Law: Amontons’s law</source>
        <translation>Loi&#xa0;: loi de Gay-Lussac</translation>
    </message>
    <message>
        <source>Law: Charles’s law</source>
        <translation>Loi&#xa0;: loi de Charles</translation>
    </message>
    <message>
        <source>Law: Avogadro’s law</source>
        <translation>Loi&#xa0;: loi d’Avogadro</translation>
    </message>
    <message>
        <source>Law: Ideal gas law</source>
        <translation>Loi&#xa0;: loi des gaz parfaits</translation>
    </message>
    <message>
        <source>Law statement</source>
        <translation>Énoncé de la loi</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Mode d’emploi</translation>
    </message>
    <message>
        <source>Value to be calculated</source>
        <translation>Grandeur à calculer</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Thermometer</source>
        <translation>Thermomètre</translation>
    </message>
    <message>
        <source>Barometer</source>
        <translation>Baromètre</translation>
    </message>
    <message>
        <source>Thermometer scale, -250 °C</source>
        <translation>Échelle du thermomètre, -250&#xa0;°C</translation>
    </message>
    <message>
        <source>Thermometer scale, 1000 °C</source>
        <translation>Échelle du thermomètre, 1000&#xa0;°C</translation>
    </message>
    <message>
        <source>Thermometer scale, 0 °C</source>
        <translation>Échelle du thermomètre, 0&#xa0;°C</translation>
    </message>
    <message>
        <source>Barometer scale, 0 atm</source>
        <translation>Échelle du baromètre, 0&#xa0;atm</translation>
    </message>
    <message>
        <source>Barometer scale, 5 atm</source>
        <translation>Échelle du baromètre, 5&#xa0;atm</translation>
    </message>
    <message>
        <source>Barometer scale, 1 atm</source>
        <translation>Échelle du baromètre, 1&#xa0;atm</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texte d’aide</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>About notice</source>
        <translation>Fenêtre «&#xa0;À propos&#xa0;»</translation>
    </message>
    <message>
        <source>%1 blue circle (gas 1)</source>
        <translation>%1 cercle bleu (gaz 1)</translation>
    </message>
    <message>
        <source>%1 green circle (gas 2)</source>
        <translation>%1 cercle vert (gaz 2)</translation>
    </message>
    <message>
        <source>%1 blue circles (gas 1)</source>
        <translation>%1 cercles bleus (gaz 1)</translation>
    </message>
    <message>
        <source>%1 green circles (gas 2)</source>
        <translation>%1 cercles verts (gaz 2)</translation>
    </message>
    <message>
        <source>above the scale, over %1</source>
        <translation>au-dessus de l’échelle, plus de %1</translation>
    </message>
    <message>
        <source>cannot be drawn</source>
        <translation>impossible à dessiner</translation>
    </message>
    <message>
        <source>Molecule box: %1. Thermometer: %2. Barometer: %3.</source>
        <translation>Boîte des molécules&#xa0;: %1. Thermomètre&#xa0;: %2. Baromètre&#xa0;: %3.</translation>
    </message>
    <message>
        <source>The value lies outside this slider&apos;s range; the slider stands at its end.</source>
        <translation>La valeur sort de la plage de ce curseur&#xa0;; le curseur est en butée.</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Une erreur inattendue s’est produite.</translation>
    </message>
    <message>
        <source>The Ideal Gas Law</source>
        <translation>La loi des gaz parfaits</translation>
    </message>
    <message>
        <source>P = k·T</source>
        <translation>P = k·T</translation>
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
        <translation>P·V = n·R·T</translation>
    </message>
    <message>
        <source>Chemistry: Determination of gas properties based on the Ideal Gas Law.</source>
        <translation>Chimie&#xa0;: détermination des grandeurs d’un gaz par la loi des gaz parfaits.</translation>
    </message>
    <message>
        <source>Version 1.0, released in March 2018</source>
        <translation>Version 1.0, publiée en mars 2018</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Pression</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Gas quantity</source>
        <translation>Quantité de matière</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Amontons’s law</source>
        <translation>Gay-Lussac</translation>
    </message>
    <message>
        <source>Charles’s law</source>
        <translation>Charles</translation>
    </message>
    <message>
        <source>Avogadro’s law</source>
        <translation>Avogadro</translation>
    </message>
    <message>
        <source>Ideal gas law</source>
        <translation>Gaz parfaits</translation>
    </message>
    <message>
        <source>Volume (L)</source>
        <translation>Volume (L)</translation>
    </message>
    <message>
        <source>Pressure (atm)</source>
        <translation>Pression (atm)</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>Température (°C)</translation>
    </message>
    <message>
        <source>Gas 1 (mol)</source>
        <translation>Gaz 1 (mol)</translation>
    </message>
    <message>
        <source>Gas 2 (mol)</source>
        <translation>Gaz 2 (mol)</translation>
    </message>
    <message>
        <source>Total gas</source>
        <translation>Qté totale</translation>
    </message>
    <message>
        <source>Gas 1 (blue)</source>
        <translation>Gaz 1 (bleu)</translation>
    </message>
    <message>
        <source>Gas 2 (green)</source>
        <translation>Gaz 2 (vert)</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Kinetra is a chemistry application about the ideal gas laws. It calculates the value of the gas properties (volume, pressure, temperature and quantity) and shows graphically how varying one of them affects the others.</source>
        <translation>Kinetra est une application de chimie consacrée aux lois des gaz parfaits. Elle calcule la valeur des grandeurs du gaz (volume, pression, température et quantité de matière) et montre graphiquement comment la variation de l’une d’elles agit sur les autres.</translation>
    </message>
    <message>
        <source>The drawing has limits too. When the temperature or the pressure goes below the minimum or above the maximum of the thermometer or the barometer, a red bar is shown. When the volume becomes too large for the molecules to fit in the area set aside on the window, or the number of molecules exceeds a fixed maximum, an error icon is shown. In all these cases only the drawing is affected: the calculations go on normally and the values shown are the correct ones.</source>
        <translation>Le dessin a lui aussi des limites. Quand la température ou la pression passe sous le minimum ou au-dessus du maximum du thermomètre ou du baromètre, une barre rouge s’affiche. Quand le volume devient trop grand pour que les molécules tiennent dans la zone qui leur est réservée dans la fenêtre, ou que le nombre de molécules dépasse un maximum fixé, une icône d’erreur s’affiche. Dans tous ces cas, seul le dessin est touché&#xa0;: les calculs se poursuivent normalement et les valeurs affichées sont les bonnes.</translation>
    </message>
    <message>
        <source>Kinetra includes no help text about ideal gases as such. Resting the mouse pointer on a radio button shows the formula of its law, and a brief description of the law is shown in the box below the radio buttons. For details, see a chemistry book, for example a general chemistry textbook: its broad coverage, its many exercises and its examples of chemistry in everyday life make it a good companion.</source>
        <translation>Kinetra ne contient pas d’aide sur les gaz parfaits en tant que tels. Laisser le pointeur de la souris sur un bouton d’option affiche la formule de sa loi, et une brève description de la loi apparaît dans la zone située sous les boutons d’option. Pour en savoir plus, consultez un livre de chimie, par exemple un manuel de chimie générale&#xa0;: l’étendue des sujets traités, ses nombreux exercices et ses exemples de chimie de la vie quotidienne en font un excellent ouvrage de référence.</translation>
    </message>
    <message>
        <source>Boyle’s law: The volume of a given amount of gas held at constant temperature is inversely proportional to the pressure under which it is measured.</source>
        <translation>Loi de Boyle-Mariotte&#xa0;: à température constante, le volume d’une quantité donnée de gaz est inversement proportionnel à la pression sous laquelle il est mesuré.</translation>
    </message>
    <message>
        <source>Use &quot;Volume&quot; track bar to change gas volume and calculate corresponding gas pressure.</source>
        <translation>Utilisez le curseur «&#xa0;Volume&#xa0;» pour modifier le volume du gaz et calculer la pression correspondante.</translation>
    </message>
    <message>
        <source>Use &quot;Pressure&quot; track bar to change gas pressure and calculate corresponding gas volume.</source>
        <translation>Utilisez le curseur «&#xa0;Pression&#xa0;» pour modifier la pression du gaz et calculer le volume correspondant.</translation>
    </message>
    <message>
        <source>Amontons’s law (Gay-Lussac’s law): The pressure of a given amount of gas is directly proportional to its temperature on the kelvin scale when the volume is held constant.</source>
        <translation>Loi de Gay-Lussac (loi d’Amontons)&#xa0;: à volume constant, la pression d’une quantité donnée de gaz est proportionnelle à sa température absolue, en kelvins.</translation>
    </message>
    <message>
        <source>Use &quot;Pressure&quot; track bar to change gas pressure and calculate corresponding gas temperature.</source>
        <translation>Utilisez le curseur «&#xa0;Pression&#xa0;» pour modifier la pression du gaz et calculer la température correspondante.</translation>
    </message>
    <message>
        <source>Use &quot;Temperature&quot; track bar to change gas temperature and calculate corresponding gas pressure.</source>
        <translation>Utilisez le curseur «&#xa0;Température&#xa0;» pour modifier la température du gaz et calculer la pression correspondante.</translation>
    </message>
    <message>
        <source>Charles’s law: The volume of a given amount of gas is directly proportional to its temperature on the kelvin scale when the pressure is held constant.</source>
        <translation>Loi de Charles&#xa0;: à pression constante, le volume d’une quantité donnée de gaz est proportionnel à sa température absolue, en kelvins.</translation>
    </message>
    <message>
        <source>Use &quot;Volume&quot; track bar to change gas volume and calculate corresponding gas temperature.</source>
        <translation>Utilisez le curseur «&#xa0;Volume&#xa0;» pour modifier le volume du gaz et calculer la température correspondante.</translation>
    </message>
    <message>
        <source>Use &quot;Temperature&quot; track bar to change gas temperature and calculate corresponding gas volume.</source>
        <translation>Utilisez le curseur «&#xa0;Température&#xa0;» pour modifier la température du gaz et calculer le volume correspondant.</translation>
    </message>
    <message>
        <source>Avogadro’s law: For a confined gas, the volume and number of moles are directly proportional if the pressure and temperature both remain constant.</source>
        <translation>Loi d’Avogadro (ou d’Avogadro-Ampère)&#xa0;: à pression et température constantes, le volume d’un gaz enfermé est proportionnel à sa quantité de matière (nombre de moles).</translation>
    </message>
    <message>
        <source>Use &quot;Volume&quot; track bar to change gas volume and calculate corresponding gas quantity (number of moles).</source>
        <translation>Utilisez le curseur «&#xa0;Volume&#xa0;» pour modifier le volume du gaz et calculer la quantité de matière correspondante (nombre de moles).</translation>
    </message>
    <message>
        <source>Use &quot;Gas quantity&quot; track bars to change gas 1 / gas 2 quantity (number of moles) and calculate corresponding gas volume.</source>
        <translation>Utilisez les curseurs «&#xa0;Gaz 1&#xa0;» et «&#xa0;Gaz 2&#xa0;» pour modifier la quantité du gaz 1 ou du gaz 2 (nombre de moles) et calculer le volume correspondant.</translation>
    </message>
    <message>
        <source>Ideal gas law: A relation between the pressure, volume, temperature, and number of moles of an ideal gas, obtained by combining Boyle’s, Amontons’s, Charles’s and Avogadro’s laws.</source>
        <translation>Loi des gaz parfaits&#xa0;: relation entre la pression, le volume, la température et la quantité de matière d’un gaz parfait, obtenue en combinant les lois de Boyle-Mariotte, de Gay-Lussac, de Charles et d’Avogadro.</translation>
    </message>
    <message>
        <source>In the &quot;Value to be calculated&quot; combobox, choose the gas property you want to determine. Use the track bars to assign values to the other gas properties. When done, push the &quot;Calculate&quot; button to do the calculation.</source>
        <translation>Dans la liste «&#xa0;Grandeur à calculer&#xa0;», choisissez la grandeur du gaz à déterminer. Réglez les autres grandeurs avec les curseurs, puis cliquez sur le bouton «&#xa0;Calculer&#xa0;» pour effectuer le calcul.</translation>
    </message>
    <message>
        <source>Gas law</source>
        <translation>Loi des gaz</translation>
    </message>
    <message>
        <source>Technical reason: %1</source>
        <translation>Raison technique&#xa0;: %1</translation>
    </message>
    <message>
        <source>The new values of the gas could not be worked out: something unexpected went wrong. Your last change was undone, so the window shows the values from before it.</source>
        <translation>Les nouvelles valeurs du gaz n’ont pas pu être calculées&#xa0;: une erreur inattendue s’est produite. Votre dernière modification a été annulée&#xa0;; la fenêtre montre les valeurs d’avant.</translation>
    </message>
    <message>
        <source>The new values of the gas could not be worked out: a value would have had to be divided by zero. Your last change was undone, so the window shows the values from before it.</source>
        <translation>Les nouvelles valeurs du gaz n’ont pas pu être calculées&#xa0;: il aurait fallu diviser une valeur par zéro. Votre dernière modification a été annulée&#xa0;; la fenêtre montre les valeurs d’avant.</translation>
    </message>
    <message>
        <source>The new values of the gas could not be worked out: a value became too large to show, or had no valid result. Your last change was undone, so the window shows the values from before it.</source>
        <translation>Les nouvelles valeurs du gaz n’ont pas pu être calculées&#xa0;: une valeur est devenue trop grande pour être affichée, ou n’avait pas de résultat valable. Votre dernière modification a été annulée&#xa0;; la fenêtre montre les valeurs d’avant.</translation>
    </message>
    <message>
        <source>The new values of the gas could not be worked out: a value became too large to work with. Your last change was undone, so the window shows the values from before it.</source>
        <translation>Les nouvelles valeurs du gaz n’ont pas pu être calculées&#xa0;: une valeur est devenue trop grande pour le calcul. Votre dernière modification a été annulée&#xa0;; la fenêtre montre les valeurs d’avant.</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>erreur inconnue</translation>
    </message>
    <message>
        <source>Out of date: press Calculate</source>
        <translation>Valeur non à jour&#xa0;: cliquez sur «&#xa0;Calculer&#xa0;»</translation>
    </message>
    <message>
        <source>View menu</source>
        <translation>Menu Affichage</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <source>Fit to Screen</source>
        <translation>Ajuster à l’écran</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Enregistrer en CSV</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Relever</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>C&amp;lear all</source>
        <translation>&amp;Tout effacer</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Save as CSV…</source>
        <translation>&amp;Enregistrer en CSV…</translation>
    </message>
    <message>
        <source>measurements.csv</source>
        <translation>mesures.csv</translation>
    </message>
    <message>
        <source>Do you want to save the measurements before you exit?</source>
        <translation>Voulez-vous enregistrer les mesures avant de quitter&#xa0;?</translation>
    </message>
    <message>
        <source>The measurements could not be saved to %1.</source>
        <translation>Les mesures n’ont pas pu être enregistrées dans %1.</translation>
    </message>
    <message>
        <source>%1
The table is kept as it was.</source>
        <translation>%1
Le tableau reste inchangé.</translation>
    </message>
    <message>
        <source>Diagram</source>
        <translation>Diagramme</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Mesures</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Law</source>
        <translation>Loi</translation>
    </message>
    <message>
        <source>Gas 1</source>
        <translation>Gaz 1</translation>
    </message>
    <message>
        <source>Gas 2</source>
        <translation>Gaz 2</translation>
    </message>
    <message>
        <source>Gas 1 pressure</source>
        <translation>Pression partielle du gaz 1</translation>
    </message>
    <message>
        <source>Gas 2 pressure</source>
        <translation>Pression partielle du gaz 2</translation>
    </message>
    <message>
        <source>%1 at %2 and %3</source>
        <translation>%1 pour %2 et %3</translation>
    </message>
    <message>
        <source>Present state</source>
        <translation>État actuel</translation>
    </message>
    <message>
        <source>Present state: %1, %2</source>
        <translation>État actuel&#xa0;: %1, %2</translation>
    </message>
    <message>
        <source>Recorded measurements</source>
        <translation>Mesures relevées</translation>
    </message>
    <message>
        <source>Digits left out</source>
        <translation>Chiffres omis</translation>
    </message>
    <message>
        <source>Everything stays as it was.</source>
        <translation>Tout reste comme avant.</translation>
    </message>
    <message>
        <source>Do you want to clear all measurements?</source>
        <translation>Voulez-vous effacer toutes les mesures&#xa0;?</translation>
    </message>
    <message>
        <source>The diagram could not be opened: %1</source>
        <translation>Le diagramme n’a pas pu être ouvert&#xa0;: %1</translation>
    </message>
    <message>
        <source>Only %1 of %2 bytes were written.</source>
        <translation>Seuls %1 octets sur %2 ont été écrits.</translation>
    </message>
    <message>
        <source>Quit Kinetra</source>
        <translation>Quitter Kinetra</translation>
    </message>
    <message>
        <source>Discard rows</source>
        <translation>Abandonner les mesures</translation>
    </message>
    <message numerus="yes">
        <source>%n recorded measurement has not been saved. Without saving it is lost.</source>
        <translation>
            <numerusform>%n mesure relevée n’a pas été enregistrée. Sans enregistrement, elle sera perdue.</numerusform>
            <numerusform>%n mesures relevées n’ont pas été enregistrées. Sans enregistrement, elles seront perdues.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n recorded measurements have not been saved. Without saving they are lost.</source>
        <translation>
            <numerusform>%n mesure relevée n’a pas été enregistrée. Sans enregistrement, elle sera perdue.</numerusform>
            <numerusform>%n mesures relevées n’ont pas été enregistrées. Sans enregistrement, elles seront perdues.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n recorded measurement has not been saved. If you clear the table, it is lost.</source>
        <translation>
            <numerusform>%n mesure relevée n’a pas été enregistrée. Si vous effacez le tableau, elle sera perdue.</numerusform>
            <numerusform>%n mesures relevées n’ont pas été enregistrées. Si vous effacez le tableau, elles seront perdues.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n recorded measurements have not been saved. If you clear the table, they are lost.</source>
        <translation>
            <numerusform>%n mesure relevée n’a pas été enregistrée. Si vous effacez le tableau, elle sera perdue.</numerusform>
            <numerusform>%n mesures relevées n’ont pas été enregistrées. Si vous effacez le tableau, elles seront perdues.</numerusform>
        </translation>
    </message>
    <message>
        <source>Shortened; the full value is %1</source>
        <translation>Affichage raccourci&#xa0;; la valeur complète est %1</translation>
    </message>
    <message>
        <source>This change was not made: it would leave the gas a volume of zero or less, which is impossible.</source>
        <translation>Cette modification n’a pas été effectuée&#xa0;: le gaz aurait un volume nul ou négatif, ce qui est impossible.</translation>
    </message>
    <message>
        <source>This change was not made: it would leave the gas a pressure of zero or less, which is impossible.</source>
        <translation>Cette modification n’a pas été effectuée&#xa0;: le gaz aurait une pression nulle ou négative, ce qui est impossible.</translation>
    </message>
    <message>
        <source>This change was not made: it would cool the gas to absolute zero or below, which is impossible.</source>
        <translation>Cette modification n’a pas été effectuée&#xa0;: le gaz serait refroidi jusqu’au zéro absolu ou en dessous, ce qui est impossible.</translation>
    </message>
    <message>
        <source>This change was not made: it would leave no gas at all, which is impossible.</source>
        <translation>Cette modification n’a pas été effectuée&#xa0;: il ne resterait plus du tout de gaz, ce qui est impossible.</translation>
    </message>
    <message>
        <source>This change was not made: it would give gas 1 an amount below zero, which is impossible.</source>
        <translation>Cette modification n’a pas été effectuée&#xa0;: le gaz 1 aurait une quantité inférieure à zéro, ce qui est impossible.</translation>
    </message>
    <message>
        <source>This change was not made: it would give gas 2 an amount below zero, which is impossible.</source>
        <translation>Cette modification n’a pas été effectuée&#xa0;: le gaz 2 aurait une quantité inférieure à zéro, ce qui est impossible.</translation>
    </message>
    <message>
        <source>This change was not made: the amounts of gas 1 and gas 2 would no longer add up to the total, which is impossible.</source>
        <translation>Cette modification n’a pas été effectuée&#xa0;: les quantités du gaz 1 et du gaz 2 ne donneraient plus le total, ce qui est impossible.</translation>
    </message>
    <message>
        <source>V = k·1/P</source>
        <translation>V = k·1/P</translation>
    </message>
    <message>
        <source>Boyle’s law</source>
        <translation>Boyle-Mariotte</translation>
    </message>
    <message>
        <source>The first four options of the radio buttons each concern the proportionality between two gas properties, while the other two properties are held constant. Move the slider of one of the two variable properties: the new value of the other one is calculated and the drawing changes accordingly. The fifth option concerns the combined formula of the ideal gas law, &quot;P·V&#xa0;=&#xa0;n·R·T&quot;, where R is the universal gas constant, &quot;8.314&#xa0;kPa·L·mol⁻¹·K⁻¹&quot;. In this mode, choose in the drop-down list the property to calculate, set the other three properties with the sliders and push the &quot;Calculate&quot; button to do the calculation.</source>
        <translation>Les quatre premiers boutons d’option portent chacun sur la proportionnalité entre deux grandeurs du gaz, les deux autres grandeurs restant constantes. Déplacez le curseur de l’une des deux grandeurs variables&#xa0;: la nouvelle valeur de l’autre est calculée et le dessin change en conséquence. Le cinquième bouton porte sur la formule générale de la loi des gaz parfaits, «&#xa0;P·V&#xa0;=&#xa0;n·R·T&#xa0;», où R est la constante universelle des gaz parfaits, «&#xa0;8,314&#xa0;kPa·L·mol⁻¹·K⁻¹&#xa0;». Dans ce mode, choisissez dans la liste déroulante la grandeur à calculer, réglez les trois autres grandeurs avec les curseurs et cliquez sur le bouton «&#xa0;Calculer&#xa0;» pour effectuer le calcul.</translation>
    </message>
    <message>
        <source>The limits of the sliders are chosen so that, starting from standard conditions (&quot;T&#xa0;=&#xa0;273.15&#xa0;K and P&#xa0;=&#xa0;101.325&#xa0;kPa, 22.4&#xa0;L contain 1&#xa0;mol of gas&quot;), the limits of the slider of one of two proportional properties correspond to the limits of the slider of the other one. So that this holds for all four basic laws, the limits of the temperature slider change when you pass from one law to another. The &quot;Reset&quot; command in the &quot;File&quot; menu returns the gas to standard conditions. Away from standard conditions, the value of a property may fall outside the limits of its slider: the label of the slider then turns red, meaning that the position of the slider no longer matches the value. This affects neither the other sliders, nor the calculation, nor the drawing; but clicking a slider with a red label makes the value of its property jump to the minimum or maximum of the slider.</source>
        <translation>Les limites des curseurs sont choisies de sorte que, en partant des conditions normales («&#xa0;T&#xa0;=&#xa0;273,15&#xa0;K et P&#xa0;=&#xa0;101,325&#xa0;kPa&#xa0;: 22,4&#xa0;L contiennent 1&#xa0;mol de gaz&#xa0;»), les limites du curseur de l’une de deux grandeurs proportionnelles correspondent aux limites du curseur de l’autre. Pour que cela vaille pour les quatre lois de base, les limites du curseur de température changent quand on passe d’une loi à une autre. La commande «&#xa0;Réinitialiser&#xa0;» du menu «&#xa0;Fichier&#xa0;» ramène le gaz aux conditions normales. Hors des conditions normales, la valeur d’une grandeur peut sortir des limites de son curseur&#xa0;: l’étiquette du curseur devient alors rouge, ce qui signifie que la position du curseur ne correspond plus à la valeur. Cela n’affecte ni les autres curseurs, ni le calcul, ni le dessin&#xa0;; mais un clic sur un curseur à l’étiquette rouge fait sauter la valeur de sa grandeur au minimum ou au maximum du curseur.</translation>
    </message>
    <message>
        <source>The Ideal Gas Laws</source>
        <translation>Les lois des gaz parfaits</translation>
    </message>
    <message>
        <source>CSV (comma, decimal point)</source>
        <translation>CSV (virgule, point décimal)</translation>
    </message>
    <message>
        <source>CSV for spreadsheets in German (semicolon, decimal comma)</source>
        <translation>CSV pour tableurs en allemand (point-virgule, virgule décimale)</translation>
    </message>
    <message>
        <source>CSV for spreadsheets in French (semicolon, decimal comma)</source>
        <translation>CSV pour tableurs en français (point-virgule, virgule décimale)</translation>
    </message>
    <message>
        <source>CSV for spreadsheets in Spanish (semicolon, decimal comma)</source>
        <translation>CSV pour tableurs en espagnol (point-virgule, virgule décimale)</translation>
    </message>
    <message>
        <source>CSV for spreadsheets with a decimal comma (semicolon, decimal comma)</source>
        <translation>CSV pour tableurs à virgule décimale (point-virgule, virgule décimale)</translation>
    </message>
    <message>
        <source>&amp;Form:</source>
        <translation>&amp;Forme&#xa0;:</translation>
    </message>
    <message>
        <source>Picture &amp;width:</source>
        <translation>&amp;Largeur de l’image&#xa0;:</translation>
    </message>
    <message>
        <source>as the window</source>
        <translation>comme la fenêtre</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Save &amp;Picture…</source>
        <translation>Enregistrer l’&amp;image…</translation>
    </message>
    <message>
        <source>diagram.png</source>
        <translation>diagramme.png</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG pictures (*.svg)</source>
        <translation>Images SVG (*.svg)</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1.</source>
        <translation>L’image n’a pas pu être enregistrée dans %1.</translation>
    </message>
    <message>
        <source>P against V</source>
        <translation>P en fonction de V</translation>
    </message>
    <message>
        <source>P against 1/V</source>
        <translation>P en fonction de 1/V</translation>
    </message>
    <message>
        <source>P against T in K</source>
        <translation>P en fonction de T en K</translation>
    </message>
    <message>
        <source>P against T in °C</source>
        <translation>P en fonction de T en °C</translation>
    </message>
    <message>
        <source>V against T in K</source>
        <translation>V en fonction de T en K</translation>
    </message>
    <message>
        <source>V against T in °C</source>
        <translation>V en fonction de T en °C</translation>
    </message>
    <message>
        <source>V against n</source>
        <translation>V en fonction de n</translation>
    </message>
    <message>
        <source>P·V against n·T</source>
        <translation>P·V en fonction de n·T</translation>
    </message>
    <message>
        <source>1/Volume</source>
        <translation>1/Volume</translation>
    </message>
    <message>
        <source>Pressure × volume</source>
        <translation>Pression × volume</translation>
    </message>
    <message>
        <source>Total gas × temperature</source>
        <translation>Gaz total × température</translation>
    </message>
    <message>
        <source>P/T = %1 kPa/K; P = 0 at %2</source>
        <translation>P/T = %1 kPa/K&#xa0;; P = 0 à %2</translation>
    </message>
    <message>
        <source>V/T = %1 L/K; V = 0 at %2</source>
        <translation>V/T = %1 L/K&#xa0;; V = 0 à %2</translation>
    </message>
    <message>
        <source>At %1 and %2</source>
        <translation>À %1 et %2</translation>
    </message>
    <message>
        <source>At %1 and %2: %3</source>
        <translation>À %1 et %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1 more at other held values</source>
        <translation>%1 autres à d’autres valeurs fixées</translation>
    </message>
    <message>
        <source>absolute zero</source>
        <translation>zéro absolu</translation>
    </message>
    <message>
        <source>%1 litre</source>
        <translation>%1 litre</translation>
    </message>
    <message>
        <source>%1 litres</source>
        <translation>%1 litres</translation>
    </message>
    <message>
        <source>%1 kilopascal</source>
        <translation>%1 kilopascal</translation>
    </message>
    <message>
        <source>%1 kilopascals</source>
        <translation>%1 kilopascals</translation>
    </message>
    <message>
        <source>%1 atmosphere</source>
        <translation>%1 atmosphère</translation>
    </message>
    <message>
        <source>%1 atmospheres</source>
        <translation>%1 atmosphères</translation>
    </message>
    <message>
        <source>%1 kelvin</source>
        <translation>%1 kelvin</translation>
    </message>
    <message>
        <source>%1 degree Celsius</source>
        <translation>%1 degré Celsius</translation>
    </message>
    <message>
        <source>%1 degrees Celsius</source>
        <translation>%1 degrés Celsius</translation>
    </message>
    <message>
        <source>%1 mole</source>
        <translation>%1 mole</translation>
    </message>
    <message>
        <source>%1 moles</source>
        <translation>%1 moles</translation>
    </message>
    <message>
        <source>Row %1 recorded</source>
        <translation>Ligne %1 enregistrée</translation>
    </message>
    <message>
        <source>%1 to be calculated</source>
        <translation>%1 à calculer</translation>
    </message>
    <message>
        <source>Standard conditions</source>
        <translation>Conditions normales</translation>
    </message>
    <message>
        <source>The volume was not changed.</source>
        <translation>Le volume n’a pas été modifié.</translation>
    </message>
    <message>
        <source>The pressure was not changed.</source>
        <translation>La pression n’a pas été modifiée.</translation>
    </message>
    <message>
        <source>The temperature was not changed.</source>
        <translation>La température n’a pas été modifiée.</translation>
    </message>
    <message>
        <source>The amount of gas was not changed.</source>
        <translation>La quantité de gaz n’a pas été modifiée.</translation>
    </message>
    <message>
        <source>At %1 atm and %2 °C, %3 mol would need %4 L, more than the %5 L the box holds.</source>
        <translation>À %1 atm et %2 °C, %3 mol occuperaient %4 L, plus que les %5 L que contient la boîte.</translation>
    </message>
    <message>
        <source>At %1 atm and %2 °C, %3 mol would need only %4 L, less than the %5 L the box holds at least.</source>
        <translation>À %1 atm et %2 °C, %3 mol n’occuperaient que %4 L, moins que les %5 L que contient la boîte au minimum.</translation>
    </message>
    <message>
        <source>In %1 L at %2 °C, %3 mol would press with %4 atm, more than the %5 atm the pressure slider reaches.</source>
        <translation>Dans %1 L à %2 °C, %3 mol exerceraient %4 atm, plus que les %5 atm qu’atteint le curseur de pression.</translation>
    </message>
    <message>
        <source>In %1 L at %2 °C, %3 mol would press with only %4 atm, less than the %5 atm the pressure slider reaches.</source>
        <translation>Dans %1 L à %2 °C, %3 mol n’exerceraient que %4 atm, moins que les %5 atm qu’atteint le curseur de pression.</translation>
    </message>
    <message>
        <source>In %1 L at %2 atm, %3 mol would have to be %4 °C, hotter than the %5 °C the temperature slider reaches.</source>
        <translation>Dans %1 L à %2 atm, %3 mol devraient être à %4 °C, plus chaud que les %5 °C qu’atteint le curseur de température.</translation>
    </message>
    <message>
        <source>In %1 L at %2 atm, %3 mol would have to be %4 °C, colder than the %5 °C the temperature slider reaches.</source>
        <translation>Dans %1 L à %2 atm, %3 mol devraient être à %4 °C, plus froid que les %5 °C qu’atteint le curseur de température.</translation>
    </message>
    <message>
        <source>In %1 L at %2 atm and %3 °C there would be %4 mol of gas, more than the %5 mol the two gas sliders hold.</source>
        <translation>Dans %1 L à %2 atm et %3 °C, il y aurait %4 mol de gaz, plus que les %5 mol que contiennent les deux curseurs de gaz.</translation>
    </message>
    <message>
        <source>In %1 L at %2 atm and %3 °C there would be only %4 mol of gas, less than the %5 mol the gas sliders hold at least.</source>
        <translation>Dans %1 L à %2 atm et %3 °C, il n’y aurait que %4 mol de gaz, moins que les %5 mol que contiennent les curseurs de gaz au minimum.</translation>
    </message>
    <message>
        <source>In %1 L at %2 atm and %3 °C, gas %4 would need %5 mol, more than the %6 mol its slider holds.</source>
        <translation>Dans %1 L à %2 atm et %3 °C, le gaz %4 demanderait %5 mol, plus que les %6 mol que contient son curseur.</translation>
    </message>
    <message>
        <source>In %1 L at %2 atm and %3 °C, gas %4 would need %5 mol, less than the %6 mol its slider holds at least.</source>
        <translation>Dans %1 L à %2 atm et %3 °C, le gaz %4 demanderait %5 mol, moins que les %6 mol que contient son curseur au minimum.</translation>
    </message>
    <message>
        <source>Not yet worked out for Boyle’s law: move a slider</source>
        <translation>Pas encore calculé pour la loi de Boyle-Mariotte&#xa0;: déplacez un curseur</translation>
    </message>
    <message>
        <source>Not yet worked out for Amontons’s law: move a slider</source>
        <translation>Pas encore calculé pour la loi de Gay-Lussac&#xa0;: déplacez un curseur</translation>
    </message>
    <message>
        <source>Not yet worked out for Charles’s law: move a slider</source>
        <translation>Pas encore calculé pour la loi de Charles&#xa0;: déplacez un curseur</translation>
    </message>
    <message>
        <source>Not yet worked out for Avogadro’s law: move a slider</source>
        <translation>Pas encore calculé pour la loi d’Avogadro&#xa0;: déplacez un curseur</translation>
    </message>
    <message>
        <source>Press Calculate first.</source>
        <translation>Cliquez d’abord sur «&#xa0;Calculer&#xa0;».</translation>
    </message>
    <message>
        <source>Move a slider first: that works them out by this law.</source>
        <translation>Déplacez d’abord un curseur&#xa0;: cela les calcule selon cette loi.</translation>
    </message>
    <message>
        <source>Nothing was recorded: the values in grey are not worked out yet.</source>
        <translation>Rien n’a été enregistré&#xa0;: les valeurs en gris ne sont pas encore calculées.</translation>
    </message>
    <message>
        <source>This change was not made: volume, pressure, temperature and amount would no longer fit together as P·V = n·R·T.</source>
        <translation>Cette modification n’a pas été faite&#xa0;: volume, pression, température et quantité ne vérifieraient plus ensemble P·V = n·R·T.</translation>
    </message>
    <message>
        <source>Moving Molecules</source>
        <translation>Molécules en mouvement</translation>
    </message>
    <message>
        <source>push of the molecules</source>
        <translation>poussée des molécules</translation>
    </message>
    <message>
        <source>View › Moving Molecules sets the molecules moving: each circle flies in a straight line and bounces off the walls of the box, which is then outlined. Their speeds follow the temperature as the Maxwell–Boltzmann distribution says, for a molar mass of 28 g/mol for gas 1 (blue, as nitrogen) and 44 g/mol for gas 2 (green, as carbon dioxide): the heavier green molecules are slower. The thin bar beside the barometer shows the push of the molecules on the walls, averaged over the last two seconds; it follows the pressure in every law. View › Molecule Speeds shows their speeds as a chart. The motion changes no value: the calculations and the read-outs are the same with it or without it.</source>
        <translation>Affichage › Molécules en mouvement met les molécules en mouvement&#xa0;: chaque cercle file en ligne droite et rebondit sur les parois de la boîte, dont le contour est alors tracé. Leurs vitesses suivent la température selon la distribution de Maxwell-Boltzmann, pour une masse molaire de 28 g/mol pour le gaz 1 (bleu, comme le diazote) et de 44 g/mol pour le gaz 2 (vert, comme le dioxyde de carbone)&#xa0;: les molécules vertes, plus lourdes, sont plus lentes. La barre fine à côté du baromètre montre la poussée des molécules sur les parois, en moyenne sur les deux dernières secondes&#xa0;; elle suit la pression pour chaque loi. Affichage › Vitesses des molécules montre leurs vitesses dans un graphique. Le mouvement ne change aucune valeur&#xa0;: les calculs et les affichages sont les mêmes avec ou sans lui.</translation>
    </message>
    <message>
        <source>The speed chart could not be opened: %1</source>
        <translation>Le graphique des vitesses n’a pas pu être ouvert&#xa0;: %1</translation>
    </message>
    <message>
        <source>Maxwell–Boltzmann, gas 1</source>
        <translation>Maxwell-Boltzmann, gaz 1</translation>
    </message>
    <message>
        <source>Maxwell–Boltzmann, gas 2</source>
        <translation>Maxwell-Boltzmann, gaz 2</translation>
    </message>
    <message>
        <source>Speed (m/s)</source>
        <translation>Vitesse (m/s)</translation>
    </message>
    <message>
        <source>Molecules (% per 100 m/s)</source>
        <translation>Molécules (% par tranche de 100 m/s)</translation>
    </message>
    <message>
        <source>Molecule speeds at %1 °C</source>
        <translation>Vitesses des molécules à %1 °C</translation>
    </message>
    <message>
        <source>Molecule Speeds</source>
        <translation>Vitesses des molécules</translation>
    </message>
    <message>
        <source>Do you want to delete the selected measurements?</source>
        <translation>Voulez-vous supprimer les mesures sélectionnées&#xa0;?</translation>
    </message>
    <message>
        <source>Some of them have not been saved. If you delete them, they are lost.</source>
        <translation>Certaines ne sont pas encore enregistrées. Si vous les supprimez, elles seront perdues.</translation>
    </message>
    <message>
        <source>Kept constant</source>
        <translation>Grandeur constante</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>Valeur de la constante</translation>
    </message>
    <message>
        <source>Thermometer scale in degrees Celsius</source>
        <translation>Échelle du thermomètre en degrés Celsius</translation>
    </message>
    <message>
        <source>Barometer scale in atmospheres</source>
        <translation>Échelle du baromètre en atmosphères</translation>
    </message>
    <message>
        <source>Zoom: %1 %</source>
        <translation>Zoom&#xa0;: %1&#xa0;%</translation>
    </message>
    <message numerus="yes">
        <source>Measurements (%n row)</source>
        <translation>
            <numerusform>Mesures (%n ligne)</numerusform>
            <numerusform>Mesures (%n lignes)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Measurements (%n rows)</source>
        <translation>
            <numerusform>Mesures (%n ligne)</numerusform>
            <numerusform>Mesures (%n lignes)</numerusform>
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
        <translation>Hors plage&#xa0;: le curseur est en butée</translation>
    </message>
    <message>
        <source>Large Read-outs</source>
        <translation>Grand affichage</translation>
    </message>
    <message>
        <source>Large &amp;Read-outs</source>
        <translation>&amp;Grand affichage</translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation>Introduction</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Moves to the next or the previous control, in reading order.</source>
        <translation>Passe à la commande suivante ou précédente, dans l’ordre de lecture.</translation>
    </message>
    <message>
        <source>Opens the menu, or presses the button, whose underlined letter it is; in an open menu the letter alone chooses.</source>
        <translation>Ouvre le menu, ou actionne le bouton, dont c’est la lettre soulignée&#xa0;; dans un menu ouvert, la lettre seule suffit.</translation>
    </message>
    <message>
        <source>Presses the button that has the focus, such as Calculate.</source>
        <translation>Actionne le bouton qui a le focus, par exemple «&#xa0;Calculer&#xa0;».</translation>
    </message>
    <message>
        <source>Zooms all windows in or out, a step for each notch of the mouse wheel.</source>
        <translation>Agrandit ou réduit toutes les fenêtres, d’un cran par cran de la molette.</translation>
    </message>
    <message>
        <source>Leaves full screen.</source>
        <translation>Quitte le plein écran.</translation>
    </message>
    <message>
        <source>In the law buttons, chooses the law: Tab reaches the chosen law, the arrow keys choose another.</source>
        <translation>Dans les boutons des lois, choisit la loi&#xa0;: la touche Tab mène à la loi choisie, les flèches en choisissent une autre.</translation>
    </message>
    <message>
        <source>On a slider, moves it by a small step.</source>
        <translation>Sur un curseur, le déplace d’un petit pas.</translation>
    </message>
    <message>
        <source>On a slider, moves it by a large step, as a click on its track does.</source>
        <translation>Sur un curseur, le déplace d’un grand pas, comme un clic sur sa glissière.</translation>
    </message>
    <message>
        <source>On a slider, moves it to its lowest or its highest value.</source>
        <translation>Sur un curseur, le place à sa valeur la plus basse ou la plus haute.</translation>
    </message>
    <message>
        <source>In the list of the value to be calculated, chooses the value; Alt+Down opens the list.</source>
        <translation>Dans la liste «&#xa0;Grandeur à calculer&#xa0;», choisit la grandeur&#xa0;; Alt+Bas ouvre la liste.</translation>
    </message>
    <message>
        <source>On a read-out, which Tab reaches as it reaches the controls: Ctrl+A selects its value, Ctrl+C copies it.</source>
        <translation>Sur un affichage, que la touche Tab atteint comme les commandes&#xa0;: Ctrl+A sélectionne sa valeur, Ctrl+C la copie.</translation>
    </message>
    <message>
        <source>In the table, moves from row to row; with Shift, selects the rows on the way; Ctrl+A selects every row.</source>
        <translation>Dans le tableau, passe d’une ligne à l’autre&#xa0;; avec Maj, sélectionne les lignes parcourues&#xa0;; Ctrl+A sélectionne toutes les lignes.</translation>
    </message>
    <message>
        <source>Copies the selected rows, or every row when none is selected, to paste into a spreadsheet.</source>
        <translation>Copie les lignes sélectionnées, ou toutes si aucune ne l’est, pour les coller dans un tableur.</translation>
    </message>
    <message>
        <source>Deletes the selected rows; it asks first when some of them were never saved.</source>
        <translation>Supprime les lignes sélectionnées&#xa0;; si certaines n’ont jamais été enregistrées, demande d’abord confirmation.</translation>
    </message>
    <message>
        <source>Copies the diagram as a picture.</source>
        <translation>Copie le diagramme sous forme d’image.</translation>
    </message>
    <message>
        <source>Scrolls the text that has the focus.</source>
        <translation>Fait défiler le texte qui a le focus.</translation>
    </message>
    <message>
        <source>On the tabs below the text, turns to another page.</source>
        <translation>Sur les onglets sous le texte, passe à une autre page.</translation>
    </message>
    <message>
        <source>Ctrl+mouse wheel</source>
        <translation>Ctrl+molette de la souris</translation>
    </message>
    <message>
        <source>Alt+underlined letter</source>
        <translation>Alt+lettre soulignée</translation>
    </message>
    <message>
        <source>The menus</source>
        <translation>Les menus</translation>
    </message>
    <message>
        <source>In every window</source>
        <translation>Dans toutes les fenêtres</translation>
    </message>
    <message>
        <source>In the main window</source>
        <translation>Dans la fenêtre principale</translation>
    </message>
    <message>
        <source>In the measurements window</source>
        <translation>Dans la fenêtre des mesures</translation>
    </message>
    <message>
        <source>In the diagram window</source>
        <translation>Dans la fenêtre du diagramme</translation>
    </message>
    <message>
        <source>In the help window</source>
        <translation>Dans la fenêtre d’aide</translation>
    </message>
    <message>
        <source>Closes the window it is pressed in, except the main window; closes the About notice too.</source>
        <translation>Ferme la fenêtre où on l’actionne, sauf la fenêtre principale&#xa0;; ferme aussi la notice «&#xa0;À propos&#xa0;».</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>Redone</source>
        <translation>Rétabli</translation>
    </message>
    <message>
        <source>Recording measurements</source>
        <translation>Relever des mesures</translation>
    </message>
    <message>
        <source>File › Record (Ctrl+R, from any window) writes the present read-outs into a new row of the measurements, and a short note below the read-outs tells the row’s number. View › Measurements (Ctrl+M) shows the table: each row holds the law, the volume, the pressure, the temperature, the amounts of gas, and what its law keeps constant with its value, such as P·V under Boyle’s law, so that the class can see it stay the same from row to row. While a value still awaits Calculate (it is shown in grey), nothing is recorded and a note says why.</source>
        <translation>Fichier › Relever (Ctrl+R, depuis n’importe quelle fenêtre) inscrit les valeurs affichées dans une nouvelle ligne des mesures, et une courte note sous les affichages indique le numéro de la ligne. Affichage › Mesures (Ctrl+M) montre le tableau&#xa0;: chaque ligne contient la loi, le volume, la pression, la température, les quantités de gaz et la grandeur que sa loi maintient constante, avec sa valeur, par exemple P·V pour la loi de Boyle-Mariotte&#xa0;; la classe voit ainsi qu’elle reste la même d’une ligne à l’autre. Tant qu’une valeur attend encore «&#xa0;Calculer&#xa0;» (elle est affichée en gris), rien n’est relevé et une note en donne la raison.</translation>
    </message>
    <message>
        <source>Copy (Ctrl+C) puts the selected rows, or every row when none is selected, on the clipboard, ready to paste into a spreadsheet. Save as CSV… writes the table to a file: with commas and decimal points, or, where numbers are written with a decimal comma, with semicolons and decimal commas, as a spreadsheet in that language expects. Delete (the Del key) removes the selected rows and Clear all removes every row; both ask first when rows that were never saved would be lost, and so does File › Exit.</source>
        <translation>Copier (Ctrl+C) place les lignes sélectionnées, ou toutes si aucune ne l’est, dans le presse-papiers, prêtes à être collées dans un tableur. Enregistrer en CSV… écrit le tableau dans un fichier&#xa0;: avec des virgules et des points décimaux ou, là où les nombres s’écrivent avec une virgule décimale, avec des points-virgules et des virgules décimales, comme l’attend un tableur dans cette langue. Supprimer (touche Suppr) retire les lignes sélectionnées et Tout effacer retire toutes les lignes&#xa0;; tous deux demandent d’abord confirmation si des lignes jamais enregistrées devaient être perdues, tout comme Fichier › Quitter.</translation>
    </message>
    <message>
        <source>The diagram</source>
        <translation>Le diagramme</translation>
    </message>
    <message>
        <source>View › Diagram (Ctrl+D) draws the chosen law’s curve at the present state: for Boyle’s law, the pressure against the volume at the present amount and temperature. The present state is the large dot; when a value lies beyond its slider, the dot stands in red at the edge. The recorded measurements of the same law are drawn as points, so that the class sees them lie on the curve.</source>
        <translation>Affichage › Diagramme (Ctrl+D) trace la courbe de la loi choisie dans l’état actuel&#xa0;: pour la loi de Boyle-Mariotte, la pression en fonction du volume, à la quantité et à la température actuelles. L’état actuel est le gros point&#xa0;; quand une valeur sort de la plage de son curseur, le point apparaît en rouge sur le bord. Les mesures relevées pour la même loi sont tracées sous forme de points&#xa0;: la classe voit qu’elles se placent sur la courbe.</translation>
    </message>
    <message>
        <source>The Form list chooses how the law is drawn. Besides the curve itself, the laws have straight-line forms: Boyle’s law as the pressure against 1/V, Amontons’s and Charles’s laws against the temperature in kelvin or in degrees Celsius, with the line drawn on down to absolute zero, and the ideal gas law as P·V against n·T, whose slope is the gas constant R. Through the points recorded at the same held values the diagram draws the best straight line (least squares), and its legend says what the line gives: P·V, P/T or V/T with the temperature at which the pressure or the volume would reach zero, V/n, or R. Points recorded at other held values get a colour and a line of their own.</source>
        <translation>La liste Forme choisit comment la loi est tracée. Outre la courbe elle-même, les lois ont des formes en droite&#xa0;: la loi de Boyle-Mariotte comme la pression en fonction de 1/V, les lois de Gay-Lussac et de Charles en fonction de la température en kelvins ou en degrés Celsius, la droite étant prolongée jusqu’au zéro absolu, et la loi des gaz parfaits comme P·V en fonction de n·T, dont la pente est la constante des gaz R. Par les points relevés aux mêmes valeurs maintenues, le diagramme trace la droite de régression (moindres carrés), et sa légende indique ce que donne la droite&#xa0;: P·V, P/T ou V/T avec la température à laquelle la pression ou le volume s’annulerait, V/n ou R. Les points relevés à d’autres valeurs maintenues reçoivent leur propre couleur et leur propre droite.</translation>
    </message>
    <message>
        <source>Copy (Ctrl+C) puts the diagram on the clipboard as a picture, and Save Picture… saves it as a PNG or SVG file, for a worksheet or a presentation. Picture width sets the picture’s width in pixels; “as the window” takes the size the diagram has on the screen.</source>
        <translation>Copier (Ctrl+C) place le diagramme dans le presse-papiers sous forme d’image, et Enregistrer l’image… l’enregistre dans un fichier PNG ou SVG, pour une fiche d’exercices ou une présentation. Largeur de l’image fixe la largeur de l’image en pixels&#xa0;; «&#xa0;comme la fenêtre&#xa0;» reprend la taille du diagramme à l’écran.</translation>
    </message>
    <message>
        <source>Large read-outs for the back row</source>
        <translation>Grand affichage pour le fond de la classe</translation>
    </message>
    <message>
        <source>View › Large Read-outs (Ctrl+L) opens a window with the volume, the pressure, the temperature and the total amount of gas in digits as large as the window allows, for the back row of the class. It follows every change and marks the values as the main window does: slanted and grey while they await Calculate, framed in red when a slider stands at its end short of the value.</source>
        <translation>Affichage › Grand affichage (Ctrl+L) ouvre une fenêtre où le volume, la pression, la température et la quantité totale de gaz s’affichent en chiffres aussi grands que la fenêtre le permet, pour le fond de la classe. Elle suit chaque changement et signale les valeurs comme la fenêtre principale&#xa0;: en italique et en gris tant qu’elles attendent «&#xa0;Calculer&#xa0;», encadrées de rouge quand un curseur est en butée avant d’atteindre la valeur.</translation>
    </message>
    <message>
        <source>Zoom and full screen</source>
        <translation>Zoom et plein écran</translation>
    </message>
    <message>
        <source>Moving molecules and their speeds</source>
        <translation>Molécules en mouvement et leurs vitesses</translation>
    </message>
    <message>
        <source>View › Moving Molecules (Ctrl+Shift+M) sets the circles of the box flying, faster when it is hotter, and View › Molecule Speeds shows how many molecules of each gas have which speed, as bars under the Maxwell–Boltzmann curves at the present temperature. The introduction tells more; the motion changes none of the values.</source>
        <translation>Affichage › Molécules en mouvement (Ctrl+Maj+M) fait voler les cercles de la boîte, d’autant plus vite qu’il fait chaud, et Affichage › Vitesses des molécules montre combien de molécules de chaque gaz ont quelle vitesse, sous forme de barres sous les courbes de Maxwell-Boltzmann à la température actuelle. L’introduction en dit plus&#xa0;; le mouvement ne change aucune valeur.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Everything can be done from the keyboard. The page Keyboard Shortcuts, which Help › Keyboard Shortcuts opens, lists every key of every window.</source>
        <translation>Tout peut se faire au clavier. La page Raccourcis clavier, qu’ouvre Aide › Raccourcis clavier, donne toutes les touches de chaque fenêtre.</translation>
    </message>
    <message>
        <source>Using Kinetra</source>
        <translation>Utiliser Kinetra</translation>
    </message>
    <message>
        <source>Undo and Redo</source>
        <translation>Annuler et rétablir</translation>
    </message>
    <message>
        <source>The View menu shows the present zoom. Zoom In (Ctrl++), Zoom Out (Ctrl+-), Actual Size (Ctrl+0) and Ctrl with the mouse wheel make all windows larger or smaller together; Fit to Screen chooses the largest zoom at which the main window fits on the screen. Full Screen (F11) fills the screen with the main window, which suits a projector; F11 or Esc leaves it. Zoomed larger than the screen, the main window scrolls, so that every read-out and Calculate stay within reach.</source>
        <translation>Le menu Affichage indique le zoom actuel. Zoom avant (Ctrl++), Zoom arrière (Ctrl+-), Taille réelle (Ctrl+0) et Ctrl avec la molette de la souris agrandissent ou réduisent toutes les fenêtres ensemble&#xa0;; Ajuster à l’écran choisit le plus grand zoom auquel la fenêtre principale tient à l’écran. Plein écran (F11) remplit l’écran avec la fenêtre principale, ce qui convient à un vidéoprojecteur&#xa0;; F11 ou Échap permet d’en sortir. Zoomée au-delà de l’écran, la fenêtre principale défile, de sorte que chaque affichage et «&#xa0;Calculer&#xa0;» restent accessibles.</translation>
    </message>
    <message>
        <source>All the keys of Kinetra, window by window. The keys of the menus work in every window, unless the list says otherwise.</source>
        <translation>Toutes les touches de Kinetra, fenêtre par fenêtre. Les touches des menus fonctionnent dans toutes les fenêtres, sauf indication contraire dans la liste.</translation>
    </message>
    <message>
        <source>%1 (in the main window)</source>
        <translation>%1 (dans la fenêtre principale)</translation>
    </message>
    <message>
        <source>Undoes the last Record, Delete or Clear all of the table, here instead of the main window&apos;s last change.</source>
        <translation>Annule le dernier Relever, Supprimer ou Tout effacer du tableau, ici à la place de la dernière modification de la fenêtre principale.</translation>
    </message>
    <message>
        <source>Redoes the last Record, Delete or Clear all undone here.</source>
        <translation>Rétablit le dernier Relever, Supprimer ou Tout effacer annulé ici.</translation>
    </message>
    <message>
        <source>Edit › Undo (Ctrl+Z, in the main window) takes back the last change of the main window (a slider moved, a law or the value to be calculated chosen, Calculate, File › Reset) exactly as it was, the picture of the molecules included, step by step back to the start of the lesson or at least the last 1,000 changes; Edit › Redo (Ctrl+Shift+Z or Ctrl+Y) makes it again. A pupil’s slip no longer calls for File › Reset. The recorded rows have their own history: in the measurements window the same keys undo and redo Record, Delete and Clear all, so that an undo in the main window never takes a row away.</source>
        <translation>Édition › Annuler (Ctrl+Z, dans la fenêtre principale) annule la dernière modification de la fenêtre principale (un curseur déplacé, une loi ou la grandeur à calculer choisie, «&#xa0;Calculer&#xa0;», Fichier › Réinitialiser) telle qu’elle était, image des molécules comprise, pas à pas jusqu’au début de la séance ou au moins sur les 1&#x202f;000 dernières modifications&#xa0;; Édition › Rétablir (Ctrl+Maj+Z ou Ctrl+Y) la refait. Une erreur d’un élève n’oblige plus à passer par Fichier › Réinitialiser. Les lignes relevées ont leur propre historique&#xa0;: dans la fenêtre des mesures, les mêmes touches annulent et rétablissent Relever, Supprimer et Tout effacer, si bien qu’une annulation dans la fenêtre principale ne retire jamais une ligne.</translation>
    </message>
    <message>
        <source>Arrange &amp;Windows</source>
        <translation>Disposer les &amp;fenêtres</translation>
    </message>
    <message>
        <source>Arranging the windows</source>
        <translation>Disposer les fenêtres</translation>
    </message>
    <message>
        <source>View › Arrange Windows places the main window and the open windows side by side or one above the other on the screen, none covering another, at the largest zoom that leaves each of them room; the windows are placed so at their first showing too. Once you move, size or zoom a window yourself, your choice stays until Arrange Windows is chosen again.</source>
        <translation>Affichage › Disposer les fenêtres place la fenêtre principale et les fenêtres ouvertes côte à côte ou l’une au-dessus de l’autre à l’écran, sans qu’aucune n’en recouvre une autre, au plus grand zoom qui laisse à chacune sa place&#xa0;; les fenêtres sont aussi placées ainsi à leur première ouverture. Dès que vous déplacez, redimensionnez ou zoomez vous-même une fenêtre, votre choix est conservé jusqu’à ce que vous choisissiez de nouveau Disposer les fenêtres.</translation>
    </message>
</context>
<context>
    <name>Menu and software centre</name>
    <message>
        <source>Ideal Gas Laws</source>
        <translation>Lois des gaz parfaits</translation>
    </message>
    <message>
        <source>Explore the ideal gas laws with an enclosed mixture of two gases</source>
        <translation>Explorer les lois des gaz parfaits avec un mélange enfermé de deux gaz</translation>
    </message>
    <message>
        <source>gas;pressure;volume;temperature;Boyle;Charles;chemistry;</source>
        <translation>gaz;pression;volume;température;Boyle;Mariotte;Charles;Gay-Lussac;chimie;</translation>
    </message>
    <message>
        <source>Explore the ideal gas laws in one window</source>
        <translation>Explorer les lois des gaz parfaits dans une seule fenêtre</translation>
    </message>
    <message>
        <source>Kinetra is a small teaching program for chemistry lessons. One window shows an enclosed mixture of two gases by its volume, pressure, temperature and amount, drawn as coloured circles beside a thermometer and a barometer.</source>
        <translation>Kinetra est un petit logiciel pédagogique pour les cours de chimie. Une fenêtre montre un mélange enfermé de deux gaz par son volume, sa pression, sa température et sa quantité de matière, dessiné sous forme de cercles de couleur à côté d’un thermomètre et d’un baromètre.</translation>
    </message>
    <message>
        <source>Pupils pick one of Boyle&apos;s, Amontons&apos;s, Charles&apos;s or Avogadro&apos;s laws and move a slider to see the coupled property follow, or use the combined ideal gas law to compute any one property from the other three.</source>
        <translation>Les élèves choisissent la loi de Boyle-Mariotte, de Gay-Lussac, de Charles ou d’Avogadro et déplacent un curseur pour voir la grandeur liée suivre, ou utilisent la loi des gaz parfaits pour calculer une grandeur à partir des trois autres.</translation>
    </message>
</context>
</TS>
