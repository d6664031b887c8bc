<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Kinetra</name>
    <message>
        <source>Division by zero</source>
        <translation>División por cero</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Operación de coma flotante no válida</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Desbordamiento de coma flotante</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>Menú principal</translation>
    </message>
    <message>
        <source>File menu</source>
        <translation>Menú Archivo</translation>
    </message>
    <message>
        <source>Help menu</source>
        <translation>Menú Ayuda</translation>
    </message>
    <message>
        <source>Molecule box, thermometer and barometer</source>
        <translation>Caja de moléculas, termómetro y barómetro</translation>
    </message>
    <message>
        <source>Volume in litres</source>
        <translation>Volumen en litros</translation>
    </message>
    <message>
        <source>Pressure in kilopascals</source>
        <translation>Presión en kilopascales</translation>
    </message>
    <message>
        <source>Pressure in atmospheres</source>
        <translation>Presión en atmósferas</translation>
    </message>
    <message>
        <source>Temperature in kelvin</source>
        <translation>Temperatura en kelvin</translation>
    </message>
    <message>
        <source>Temperature in degrees Celsius</source>
        <translation>Temperatura en grados Celsius</translation>
    </message>
    <message>
        <source>Total gas in moles</source>
        <translation>Cantidad total de gas en moles</translation>
    </message>
    <message>
        <source>Gas 1 (blue) in moles</source>
        <translation>Gas 1 (azul) en moles</translation>
    </message>
    <message>
        <source>Gas 2 (green) in moles</source>
        <translation>Gas 2 (verde) en moles</translation>
    </message>
    <message>
        <source>Partial pressure of gas 1 in kilopascals</source>
        <translation>Presión parcial del gas 1 en kilopascales</translation>
    </message>
    <message>
        <source>Partial pressure of gas 2 in kilopascals</source>
        <translation>Presión parcial del gas 2 en kilopascales</translation>
    </message>
    <message>
        <source>Law: Boyle’s law</source>
        <translation>Ley: ley de Boyle-Mariotte</translation>
    </message>
    <message>
        <source>Law: Amontons’s law</source>
        <translation>Ley: ley de Gay-Lussac</translation>
    </message>
    <message>
        <source>Law: Charles’s law</source>
        <translation>Ley: ley de Charles</translation>
    </message>
    <message>
        <source>Law: Avogadro’s law</source>
        <translation>Ley: ley de Avogadro</translation>
    </message>
    <message>
        <source>Law: Ideal gas law</source>
        <translation>Ley: ley de los gases ideales</translation>
    </message>
    <message>
        <source>Law statement</source>
        <translation>Enunciado de la ley</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>Value to be calculated</source>
        <translation>Magnitud buscada</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Thermometer</source>
        <translation>Termómetro</translation>
    </message>
    <message>
        <source>Barometer</source>
        <translation>Barómetro</translation>
    </message>
    <message>
        <source>Thermometer scale, -250 °C</source>
        <translation>Escala del termómetro, -250 °C</translation>
    </message>
    <message>
        <source>Thermometer scale, 1000 °C</source>
        <translation>Escala del termómetro, 1000 °C</translation>
    </message>
    <message>
        <source>Thermometer scale, 0 °C</source>
        <translation>Escala del termómetro, 0 °C</translation>
    </message>
    <message>
        <source>Barometer scale, 0 atm</source>
        <translation>Escala del barómetro, 0 atm</translation>
    </message>
    <message>
        <source>Barometer scale, 5 atm</source>
        <translation>Escala del barómetro, 5 atm</translation>
    </message>
    <message>
        <source>Barometer scale, 1 atm</source>
        <translation>Escala del barómetro, 1 atm</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texto de ayuda</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>About notice</source>
        <translation>Aviso «Acerca de Kinetra»</translation>
    </message>
    <message>
        <source>%1 blue circle (gas 1)</source>
        <translation>%1 círculo azul (gas 1)</translation>
    </message>
    <message>
        <source>%1 green circle (gas 2)</source>
        <translation>%1 círculo verde (gas 2)</translation>
    </message>
    <message>
        <source>%1 blue circles (gas 1)</source>
        <translation>%1 círculos azules (gas 1)</translation>
    </message>
    <message>
        <source>%1 green circles (gas 2)</source>
        <translation>%1 círculos verdes (gas 2)</translation>
    </message>
    <message>
        <source>above the scale, over %1</source>
        <translation>por encima de la escala, más de %1</translation>
    </message>
    <message>
        <source>cannot be drawn</source>
        <translation>no se puede dibujar</translation>
    </message>
    <message>
        <source>Molecule box: %1. Thermometer: %2. Barometer: %3.</source>
        <translation>Caja de moléculas: %1. Termómetro: %2. Barómetro: %3.</translation>
    </message>
    <message>
        <source>The value lies outside this slider&apos;s range; the slider stands at its end.</source>
        <translation>El valor está fuera del rango de este control; el control está en su extremo.</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Se ha producido un error inesperado.</translation>
    </message>
    <message>
        <source>The Ideal Gas Law</source>
        <translation>La ley de los gases ideales</translation>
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
        <translation>Química: determinación de las magnitudes de un gas mediante la ley de los gases ideales.</translation>
    </message>
    <message>
        <source>Version 1.0, released in March 2018</source>
        <translation>Versión 1.0, publicada en marzo de 2018</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Presión</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Gas quantity</source>
        <translation>N.º de moles</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de Kinetra</translation>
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
        <translation>Gases ideales</translation>
    </message>
    <message>
        <source>Volume (L)</source>
        <translation>Volumen (L)</translation>
    </message>
    <message>
        <source>Pressure (atm)</source>
        <translation>Presión (atm)</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>Temperatura (°C)</translation>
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
        <translation>Moles totales</translation>
    </message>
    <message>
        <source>Gas 1 (blue)</source>
        <translation>Gas 1 (azul)</translation>
    </message>
    <message>
        <source>Gas 2 (green)</source>
        <translation>Gas 2 (verde)</translation>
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
        <translation>Kinetra es una aplicación de química sobre las leyes de los gases ideales. Calcula el valor de las magnitudes del gas (volumen, presión, temperatura y cantidad de sustancia) y muestra gráficamente cómo la variación de una de ellas afecta a las demás.</translation>
    </message>
    <message>
        <source>The drawing has limits too. When the temperature or the pressure goes below the minimum or above the maximum of the thermometer or the barometer, a red bar is shown. When the volume becomes too large for the molecules to fit in the area set aside on the window, or the number of molecules exceeds a fixed maximum, an error icon is shown. In all these cases only the drawing is affected: the calculations go on normally and the values shown are the correct ones.</source>
        <translation>El dibujo también tiene límites. Cuando la temperatura o la presión baja del mínimo o supera el máximo del termómetro o del barómetro, se muestra una barra roja. Cuando el volumen se hace demasiado grande para que las moléculas quepan en la zona reservada de la ventana, o el número de moléculas supera un máximo fijo, se muestra un icono de error. En todos estos casos solo se ve afectado el dibujo: los cálculos siguen con normalidad y los valores mostrados son los correctos.</translation>
    </message>
    <message>
        <source>Kinetra includes no help text about ideal gases as such. Resting the mouse pointer on a radio button shows the formula of its law, and a brief description of the law is shown in the box below the radio buttons. For details, see a chemistry book, for example a general chemistry textbook: its broad coverage, its many exercises and its examples of chemistry in everyday life make it a good companion.</source>
        <translation>Kinetra no incluye ningún texto de ayuda sobre los gases ideales en sí. Al dejar el puntero del ratón sobre un botón de opción se muestra la fórmula de su ley, y en el recuadro situado bajo los botones de opción aparece una breve descripción de la ley. Para más detalles, consulte un libro de química, por ejemplo un manual de química general: la amplitud de sus contenidos, sus numerosos ejercicios y sus ejemplos de química en la vida cotidiana lo convierten en una buena obra de consulta.</translation>
    </message>
    <message>
        <source>Boyle’s law: The volume of a given amount of gas held at constant temperature is inversely proportional to the pressure under which it is measured.</source>
        <translation>Ley de Boyle-Mariotte: a temperatura constante, el volumen de una cantidad dada de gas es inversamente proporcional a la presión a la que se mide.</translation>
    </message>
    <message>
        <source>Use &quot;Volume&quot; track bar to change gas volume and calculate corresponding gas pressure.</source>
        <translation>Use el control «Volumen» para cambiar el volumen del gas y calcular la presión correspondiente.</translation>
    </message>
    <message>
        <source>Use &quot;Pressure&quot; track bar to change gas pressure and calculate corresponding gas volume.</source>
        <translation>Use el control «Presión» para cambiar la presión del gas y calcular el volumen correspondiente.</translation>
    </message>
    <message>
        <source>Amontons’s law (Gay-Lussac’s law): The pressure of a given amount of gas is directly proportional to its temperature on the kelvin scale when the volume is held constant.</source>
        <translation>Ley de Gay-Lussac (ley de Amontons): a volumen constante, la presión de una cantidad dada de gas es directamente proporcional a su temperatura en la escala Kelvin.</translation>
    </message>
    <message>
        <source>Use &quot;Pressure&quot; track bar to change gas pressure and calculate corresponding gas temperature.</source>
        <translation>Use el control «Presión» para cambiar la presión del gas y calcular la temperatura correspondiente.</translation>
    </message>
    <message>
        <source>Use &quot;Temperature&quot; track bar to change gas temperature and calculate corresponding gas pressure.</source>
        <translation>Use el control «Temperatura» para cambiar la temperatura del gas y calcular la presión correspondiente.</translation>
    </message>
    <message>
        <source>Charles’s law: The volume of a given amount of gas is directly proportional to its temperature on the kelvin scale when the pressure is held constant.</source>
        <translation>Ley de Charles: a presión constante, el volumen de una cantidad dada de gas es directamente proporcional a su temperatura en la escala Kelvin.</translation>
    </message>
    <message>
        <source>Use &quot;Volume&quot; track bar to change gas volume and calculate corresponding gas temperature.</source>
        <translation>Use el control «Volumen» para cambiar el volumen del gas y calcular la temperatura correspondiente.</translation>
    </message>
    <message>
        <source>Use &quot;Temperature&quot; track bar to change gas temperature and calculate corresponding gas volume.</source>
        <translation>Use el control «Temperatura» para cambiar la temperatura del gas y calcular el volumen correspondiente.</translation>
    </message>
    <message>
        <source>Avogadro’s law: For a confined gas, the volume and number of moles are directly proportional if the pressure and temperature both remain constant.</source>
        <translation>Ley de Avogadro: en un gas encerrado, el volumen y el número de moles son directamente proporcionales si la presión y la temperatura se mantienen constantes.</translation>
    </message>
    <message>
        <source>Use &quot;Volume&quot; track bar to change gas volume and calculate corresponding gas quantity (number of moles).</source>
        <translation>Use el control «Volumen» para cambiar el volumen del gas y calcular la cantidad de gas correspondiente (número de moles).</translation>
    </message>
    <message>
        <source>Use &quot;Gas quantity&quot; track bars to change gas 1 / gas 2 quantity (number of moles) and calculate corresponding gas volume.</source>
        <translation>Use los controles «Gas 1» y «Gas 2» para cambiar la cantidad del gas 1 o del gas 2 (número de moles) y calcular el volumen correspondiente.</translation>
    </message>
    <message>
        <source>Ideal gas law: A relation between the pressure, volume, temperature, and number of moles of an ideal gas, obtained by combining Boyle’s, Amontons’s, Charles’s and Avogadro’s laws.</source>
        <translation>Ley de los gases ideales: relación entre la presión, el volumen, la temperatura y el número de moles de un gas ideal, que se obtiene al combinar las leyes de Boyle-Mariotte, Gay-Lussac, Charles y Avogadro.</translation>
    </message>
    <message>
        <source>In the &quot;Value to be calculated&quot; combobox, choose the gas property you want to determine. Use the track bars to assign values to the other gas properties. When done, push the &quot;Calculate&quot; button to do the calculation.</source>
        <translation>En la lista «Magnitud buscada», elija la magnitud del gas que quiere determinar. Ajuste con los controles deslizantes los valores de las demás magnitudes y pulse después el botón «Calcular» para hacer el cálculo.</translation>
    </message>
    <message>
        <source>Gas law</source>
        <translation>Ley de los gases</translation>
    </message>
    <message>
        <source>Technical reason: %1</source>
        <translation>Motivo técnico: %1</translation>
    </message>
    <message>
        <source>The new values of the gas could not be worked out: something unexpected went wrong. Your last change was undone, so the window shows the values from before it.</source>
        <translation>No se han podido calcular los nuevos valores del gas: ha ocurrido algo inesperado. Su último cambio se ha deshecho, así que la ventana muestra los valores de antes.</translation>
    </message>
    <message>
        <source>The new values of the gas could not be worked out: a value would have had to be divided by zero. Your last change was undone, so the window shows the values from before it.</source>
        <translation>No se han podido calcular los nuevos valores del gas: habría sido necesario dividir un valor entre cero. Su último cambio se ha deshecho, así que la ventana muestra los valores de antes.</translation>
    </message>
    <message>
        <source>The new values of the gas could not be worked out: a value became too large to show, or had no valid result. Your last change was undone, so the window shows the values from before it.</source>
        <translation>No se han podido calcular los nuevos valores del gas: un valor se ha hecho demasiado grande para mostrarlo o no tiene un resultado válido. Su último cambio se ha deshecho, así que la ventana muestra los valores de antes.</translation>
    </message>
    <message>
        <source>The new values of the gas could not be worked out: a value became too large to work with. Your last change was undone, so the window shows the values from before it.</source>
        <translation>No se han podido calcular los nuevos valores del gas: un valor se ha hecho demasiado grande para calcular con él. Su último cambio se ha deshecho, así que la ventana muestra los valores de antes.</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>error desconocido</translation>
    </message>
    <message>
        <source>Out of date: press Calculate</source>
        <translation>Desactualizado: pulse «Calcular»</translation>
    </message>
    <message>
        <source>View menu</source>
        <translation>Menú Ver</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Tamaño real</translation>
    </message>
    <message>
        <source>Fit to Screen</source>
        <translation>Ajustar a la pantalla</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Guardar como CSV</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Registrar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>C&amp;lear all</source>
        <translation>Borrar &amp;todo</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Save as CSV…</source>
        <translation>&amp;Guardar como CSV…</translation>
    </message>
    <message>
        <source>measurements.csv</source>
        <translation>mediciones.csv</translation>
    </message>
    <message>
        <source>Do you want to save the measurements before you exit?</source>
        <translation>¿Desea guardar las mediciones antes de salir?</translation>
    </message>
    <message>
        <source>The measurements could not be saved to %1.</source>
        <translation>No se han podido guardar las mediciones en %1.</translation>
    </message>
    <message>
        <source>%1
The table is kept as it was.</source>
        <translation>%1
La tabla se conserva tal como estaba.</translation>
    </message>
    <message>
        <source>Diagram</source>
        <translation>Diagrama</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Mediciones</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Law</source>
        <translation>Ley</translation>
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
        <translation>Presión parcial del gas 1</translation>
    </message>
    <message>
        <source>Gas 2 pressure</source>
        <translation>Presión parcial del gas 2</translation>
    </message>
    <message>
        <source>%1 at %2 and %3</source>
        <translation>%1 con %2 y %3</translation>
    </message>
    <message>
        <source>Present state</source>
        <translation>Estado actual</translation>
    </message>
    <message>
        <source>Present state: %1, %2</source>
        <translation>Estado actual: %1, %2</translation>
    </message>
    <message>
        <source>Recorded measurements</source>
        <translation>Mediciones registradas</translation>
    </message>
    <message>
        <source>Digits left out</source>
        <translation>Cifras omitidas</translation>
    </message>
    <message>
        <source>Everything stays as it was.</source>
        <translation>Todo sigue como estaba.</translation>
    </message>
    <message>
        <source>Do you want to clear all measurements?</source>
        <translation>¿Desea borrar todas las mediciones?</translation>
    </message>
    <message>
        <source>The diagram could not be opened: %1</source>
        <translation>No se ha podido abrir el diagrama: %1</translation>
    </message>
    <message>
        <source>Only %1 of %2 bytes were written.</source>
        <translation>Solo se han escrito %1 de %2 bytes.</translation>
    </message>
    <message>
        <source>Quit Kinetra</source>
        <translation>Salir de Kinetra</translation>
    </message>
    <message>
        <source>Discard rows</source>
        <translation>Descartar las mediciones</translation>
    </message>
    <message numerus="yes">
        <source>%n recorded measurement has not been saved. Without saving it is lost.</source>
        <translation>
            <numerusform>%n medición registrada no se ha guardado. Si no se guarda, se perderá.</numerusform>
            <numerusform>%n mediciones registradas no se han guardado. Si no se guardan, se perderán.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n recorded measurements have not been saved. Without saving they are lost.</source>
        <translation>
            <numerusform>%n medición registrada no se ha guardado. Si no se guarda, se perderá.</numerusform>
            <numerusform>%n mediciones registradas no se han guardado. Si no se guardan, se perderán.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n recorded measurement has not been saved. If you clear the table, it is lost.</source>
        <translation>
            <numerusform>%n medición registrada no se ha guardado. Si borra la tabla, se perderá.</numerusform>
            <numerusform>%n mediciones registradas no se han guardado. Si borra la tabla, se perderán.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n recorded measurements have not been saved. If you clear the table, they are lost.</source>
        <translation>
            <numerusform>%n medición registrada no se ha guardado. Si borra la tabla, se perderá.</numerusform>
            <numerusform>%n mediciones registradas no se han guardado. Si borra la tabla, se perderán.</numerusform>
        </translation>
    </message>
    <message>
        <source>Shortened; the full value is %1</source>
        <translation>Mostrado abreviado; el valor completo es %1</translation>
    </message>
    <message>
        <source>This change was not made: it would leave the gas a volume of zero or less, which is impossible.</source>
        <translation>Este cambio no se ha aplicado: el gas quedaría con un volumen de cero o menos, lo cual es imposible.</translation>
    </message>
    <message>
        <source>This change was not made: it would leave the gas a pressure of zero or less, which is impossible.</source>
        <translation>Este cambio no se ha aplicado: el gas quedaría con una presión de cero o menos, lo cual es imposible.</translation>
    </message>
    <message>
        <source>This change was not made: it would cool the gas to absolute zero or below, which is impossible.</source>
        <translation>Este cambio no se ha aplicado: el gas se enfriaría hasta el cero absoluto o por debajo, lo cual es imposible.</translation>
    </message>
    <message>
        <source>This change was not made: it would leave no gas at all, which is impossible.</source>
        <translation>Este cambio no se ha aplicado: no quedaría nada de gas, lo cual es imposible.</translation>
    </message>
    <message>
        <source>This change was not made: it would give gas 1 an amount below zero, which is impossible.</source>
        <translation>Este cambio no se ha aplicado: el gas 1 tendría una cantidad menor que cero, lo cual es imposible.</translation>
    </message>
    <message>
        <source>This change was not made: it would give gas 2 an amount below zero, which is impossible.</source>
        <translation>Este cambio no se ha aplicado: el gas 2 tendría una cantidad menor que cero, lo cual es imposible.</translation>
    </message>
    <message>
        <source>This change was not made: the amounts of gas 1 and gas 2 would no longer add up to the total, which is impossible.</source>
        <translation>Este cambio no se ha aplicado: las cantidades del gas 1 y del gas 2 ya no sumarían el total, lo cual es imposible.</translation>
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
        <translation>Los cuatro primeros botones de opción tratan, cada uno, de la proporcionalidad entre dos magnitudes del gas, mientras las otras dos magnitudes se mantienen constantes. Mueva el control deslizante de una de las dos magnitudes variables: se calcula el nuevo valor de la otra y el dibujo cambia en consecuencia. El quinto botón trata de la fórmula combinada de la ley de los gases ideales, «P·V&#xa0;=&#xa0;n·R·T», donde R es la constante universal de los gases, «8,314&#xa0;kPa·L·mol⁻¹·K⁻¹». En este modo, elija en la lista desplegable la magnitud que quiere calcular, ajuste las otras tres magnitudes con los controles deslizantes y pulse el botón «Calcular» para hacer el cálculo.</translation>
    </message>
    <message>
        <source>The limits of the sliders are chosen so that, starting from standard conditions (&quot;T&#xa0;=&#xa0;273.15&#xa0;K and P&#xa0;=&#xa0;101.325&#xa0;kPa, 22.4&#xa0;L contain 1&#xa0;mol of gas&quot;), the limits of the slider of one of two proportional properties correspond to the limits of the slider of the other one. So that this holds for all four basic laws, the limits of the temperature slider change when you pass from one law to another. The &quot;Reset&quot; command in the &quot;File&quot; menu returns the gas to standard conditions. Away from standard conditions, the value of a property may fall outside the limits of its slider: the label of the slider then turns red, meaning that the position of the slider no longer matches the value. This affects neither the other sliders, nor the calculation, nor the drawing; but clicking a slider with a red label makes the value of its property jump to the minimum or maximum of the slider.</source>
        <translation>Los límites de los controles deslizantes están elegidos de modo que, partiendo de las condiciones normales («T&#xa0;=&#xa0;273,15&#xa0;K y P&#xa0;=&#xa0;101,325&#xa0;kPa: 22,4&#xa0;L contienen 1&#xa0;mol de gas»), los límites del control de una de dos magnitudes proporcionales se correspondan con los límites del control de la otra. Para que esto se cumpla en las cuatro leyes básicas, los límites del control de temperatura cambian al pasar de una ley a otra. La orden «Restablecer» del menú «Archivo» devuelve el gas a las condiciones normales. Fuera de las condiciones normales, el valor de una magnitud puede quedar fuera de los límites de su control: la etiqueta del control se vuelve entonces roja, lo que significa que la posición del control ya no corresponde al valor. Esto no afecta ni a los demás controles, ni al cálculo, ni al dibujo; pero hacer clic en un control con la etiqueta roja hace saltar el valor de su magnitud al mínimo o al máximo del control.</translation>
    </message>
    <message>
        <source>The Ideal Gas Laws</source>
        <translation>Las leyes de los gases ideales</translation>
    </message>
    <message>
        <source>CSV (comma, decimal point)</source>
        <translation>CSV (coma, punto decimal)</translation>
    </message>
    <message>
        <source>CSV for spreadsheets in German (semicolon, decimal comma)</source>
        <translation>CSV para hojas de cálculo en alemán (punto y coma, coma decimal)</translation>
    </message>
    <message>
        <source>CSV for spreadsheets in French (semicolon, decimal comma)</source>
        <translation>CSV para hojas de cálculo en francés (punto y coma, coma decimal)</translation>
    </message>
    <message>
        <source>CSV for spreadsheets in Spanish (semicolon, decimal comma)</source>
        <translation>CSV para hojas de cálculo en español (punto y coma, coma decimal)</translation>
    </message>
    <message>
        <source>CSV for spreadsheets with a decimal comma (semicolon, decimal comma)</source>
        <translation>CSV para hojas de cálculo con coma decimal (punto y coma, coma decimal)</translation>
    </message>
    <message>
        <source>&amp;Form:</source>
        <translation>&amp;Forma:</translation>
    </message>
    <message>
        <source>Picture &amp;width:</source>
        <translation>&amp;Ancho de la imagen:</translation>
    </message>
    <message>
        <source>as the window</source>
        <translation>como la ventana</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Save &amp;Picture…</source>
        <translation>Guardar &amp;imagen…</translation>
    </message>
    <message>
        <source>diagram.png</source>
        <translation>diagrama.png</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Imágenes PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG pictures (*.svg)</source>
        <translation>Imágenes SVG (*.svg)</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1.</source>
        <translation>No se pudo guardar la imagen en %1.</translation>
    </message>
    <message>
        <source>P against V</source>
        <translation>P frente a V</translation>
    </message>
    <message>
        <source>P against 1/V</source>
        <translation>P frente a 1/V</translation>
    </message>
    <message>
        <source>P against T in K</source>
        <translation>P frente a T en K</translation>
    </message>
    <message>
        <source>P against T in °C</source>
        <translation>P frente a T en °C</translation>
    </message>
    <message>
        <source>V against T in K</source>
        <translation>V frente a T en K</translation>
    </message>
    <message>
        <source>V against T in °C</source>
        <translation>V frente a T en °C</translation>
    </message>
    <message>
        <source>V against n</source>
        <translation>V frente a n</translation>
    </message>
    <message>
        <source>P·V against n·T</source>
        <translation>P·V frente a n·T</translation>
    </message>
    <message>
        <source>1/Volume</source>
        <translation>1/Volumen</translation>
    </message>
    <message>
        <source>Pressure × volume</source>
        <translation>Presión × volumen</translation>
    </message>
    <message>
        <source>Total gas × temperature</source>
        <translation>Gas total × temperatura</translation>
    </message>
    <message>
        <source>P/T = %1 kPa/K; P = 0 at %2</source>
        <translation>P/T = %1 kPa/K; P = 0 a %2</translation>
    </message>
    <message>
        <source>V/T = %1 L/K; V = 0 at %2</source>
        <translation>V/T = %1 L/K; V = 0 a %2</translation>
    </message>
    <message>
        <source>At %1 and %2</source>
        <translation>A %1 y %2</translation>
    </message>
    <message>
        <source>At %1 and %2: %3</source>
        <translation>A %1 y %2: %3</translation>
    </message>
    <message>
        <source>%1 more at other held values</source>
        <translation>%1 más con otros valores fijos</translation>
    </message>
    <message>
        <source>absolute zero</source>
        <translation>cero absoluto</translation>
    </message>
    <message>
        <source>%1 litre</source>
        <translation>%1 litro</translation>
    </message>
    <message>
        <source>%1 litres</source>
        <translation>%1 litros</translation>
    </message>
    <message>
        <source>%1 kilopascal</source>
        <translation>%1 kilopascal</translation>
    </message>
    <message>
        <source>%1 kilopascals</source>
        <translation>%1 kilopascales</translation>
    </message>
    <message>
        <source>%1 atmosphere</source>
        <translation>%1 atmósfera</translation>
    </message>
    <message>
        <source>%1 atmospheres</source>
        <translation>%1 atmósferas</translation>
    </message>
    <message>
        <source>%1 kelvin</source>
        <translation>%1 kelvin</translation>
    </message>
    <message>
        <source>%1 degree Celsius</source>
        <translation>%1 grado Celsius</translation>
    </message>
    <message>
        <source>%1 degrees Celsius</source>
        <translation>%1 grados Celsius</translation>
    </message>
    <message>
        <source>%1 mole</source>
        <translation>%1 mol</translation>
    </message>
    <message>
        <source>%1 moles</source>
        <translation>%1 moles</translation>
    </message>
    <message>
        <source>Row %1 recorded</source>
        <translation>Fila %1 registrada</translation>
    </message>
    <message>
        <source>%1 to be calculated</source>
        <translation>%1 por calcular</translation>
    </message>
    <message>
        <source>Standard conditions</source>
        <translation>Condiciones normales</translation>
    </message>
    <message>
        <source>The volume was not changed.</source>
        <translation>El volumen no se cambió.</translation>
    </message>
    <message>
        <source>The pressure was not changed.</source>
        <translation>La presión no se cambió.</translation>
    </message>
    <message>
        <source>The temperature was not changed.</source>
        <translation>La temperatura no se cambió.</translation>
    </message>
    <message>
        <source>The amount of gas was not changed.</source>
        <translation>La cantidad de gas no se cambió.</translation>
    </message>
    <message>
        <source>At %1 atm and %2 °C, %3 mol would need %4 L, more than the %5 L the box holds.</source>
        <translation>A %1 atm y %2 °C, %3 mol necesitarían %4 L, más que los %5 L que caben en la caja.</translation>
    </message>
    <message>
        <source>At %1 atm and %2 °C, %3 mol would need only %4 L, less than the %5 L the box holds at least.</source>
        <translation>A %1 atm y %2 °C, %3 mol necesitarían solo %4 L, menos que los %5 L que caben como mínimo en la caja.</translation>
    </message>
    <message>
        <source>In %1 L at %2 °C, %3 mol would press with %4 atm, more than the %5 atm the pressure slider reaches.</source>
        <translation>En %1 L a %2 °C, %3 mol ejercerían %4 atm, más que los %5 atm que alcanza el control de presión.</translation>
    </message>
    <message>
        <source>In %1 L at %2 °C, %3 mol would press with only %4 atm, less than the %5 atm the pressure slider reaches.</source>
        <translation>En %1 L a %2 °C, %3 mol ejercerían solo %4 atm, menos que los %5 atm que alcanza el control de presión.</translation>
    </message>
    <message>
        <source>In %1 L at %2 atm, %3 mol would have to be %4 °C, hotter than the %5 °C the temperature slider reaches.</source>
        <translation>En %1 L a %2 atm, %3 mol tendrían que estar a %4 °C, más calientes que los %5 °C que alcanza el control de temperatura.</translation>
    </message>
    <message>
        <source>In %1 L at %2 atm, %3 mol would have to be %4 °C, colder than the %5 °C the temperature slider reaches.</source>
        <translation>En %1 L a %2 atm, %3 mol tendrían que estar a %4 °C, más fríos que los %5 °C que alcanza el control de temperatura.</translation>
    </message>
    <message>
        <source>In %1 L at %2 atm and %3 °C there would be %4 mol of gas, more than the %5 mol the two gas sliders hold.</source>
        <translation>En %1 L a %2 atm y %3 °C habría %4 mol de gas, más que los %5 mol que admiten los dos controles de gas.</translation>
    </message>
    <message>
        <source>In %1 L at %2 atm and %3 °C there would be only %4 mol of gas, less than the %5 mol the gas sliders hold at least.</source>
        <translation>En %1 L a %2 atm y %3 °C habría solo %4 mol de gas, menos que los %5 mol que admiten como mínimo los controles de gas.</translation>
    </message>
    <message>
        <source>In %1 L at %2 atm and %3 °C, gas %4 would need %5 mol, more than the %6 mol its slider holds.</source>
        <translation>En %1 L a %2 atm y %3 °C, el gas %4 necesitaría %5 mol, más que los %6 mol que admite su control.</translation>
    </message>
    <message>
        <source>In %1 L at %2 atm and %3 °C, gas %4 would need %5 mol, less than the %6 mol its slider holds at least.</source>
        <translation>En %1 L a %2 atm y %3 °C, el gas %4 necesitaría %5 mol, menos que los %6 mol que admite como mínimo su control.</translation>
    </message>
    <message>
        <source>Not yet worked out for Boyle’s law: move a slider</source>
        <translation>Aún no calculado para la ley de Boyle-Mariotte: mueva un control deslizante</translation>
    </message>
    <message>
        <source>Not yet worked out for Amontons’s law: move a slider</source>
        <translation>Aún no calculado para la ley de Gay-Lussac: mueva un control deslizante</translation>
    </message>
    <message>
        <source>Not yet worked out for Charles’s law: move a slider</source>
        <translation>Aún no calculado para la ley de Charles: mueva un control deslizante</translation>
    </message>
    <message>
        <source>Not yet worked out for Avogadro’s law: move a slider</source>
        <translation>Aún no calculado para la ley de Avogadro: mueva un control deslizante</translation>
    </message>
    <message>
        <source>Press Calculate first.</source>
        <translation>Pulse primero «Calcular».</translation>
    </message>
    <message>
        <source>Move a slider first: that works them out by this law.</source>
        <translation>Mueva primero un control deslizante: así se calculan según esta ley.</translation>
    </message>
    <message>
        <source>Nothing was recorded: the values in grey are not worked out yet.</source>
        <translation>No se registró nada: los valores en gris aún no están calculados.</translation>
    </message>
    <message>
        <source>This change was not made: volume, pressure, temperature and amount would no longer fit together as P·V = n·R·T.</source>
        <translation>Este cambio no se hizo: volumen, presión, temperatura y cantidad ya no cumplirían juntos P·V = n·R·T.</translation>
    </message>
    <message>
        <source>Moving Molecules</source>
        <translation>Moléculas en movimiento</translation>
    </message>
    <message>
        <source>push of the molecules</source>
        <translation>empuje de las moléculas</translation>
    </message>
    <message>
        <source>View › Moving Molecules sets the molecules moving: each circle flies in a straight line and bounces off the walls of the box, which is then outlined. Their speeds follow the temperature as the Maxwell–Boltzmann distribution says, for a molar mass of 28 g/mol for gas 1 (blue, as nitrogen) and 44 g/mol for gas 2 (green, as carbon dioxide): the heavier green molecules are slower. The thin bar beside the barometer shows the push of the molecules on the walls, averaged over the last two seconds; it follows the pressure in every law. View › Molecule Speeds shows their speeds as a chart. The motion changes no value: the calculations and the read-outs are the same with it or without it.</source>
        <translation>Ver › Moléculas en movimiento pone las moléculas en movimiento: cada círculo vuela en línea recta y rebota en las paredes de la caja, cuyo contorno se dibuja entonces. Sus velocidades siguen la temperatura según la distribución de Maxwell-Boltzmann, para una masa molar de 28 g/mol en el gas 1 (azul, como el nitrógeno) y de 44 g/mol en el gas 2 (verde, como el dióxido de carbono): las moléculas verdes, más pesadas, son más lentas. La barra fina junto al barómetro muestra el empuje de las moléculas sobre las paredes, promediado en los dos últimos segundos; sigue a la presión en cada ley. Ver › Velocidades de las moléculas muestra sus velocidades en un gráfico. El movimiento no cambia ningún valor: los cálculos y las lecturas son los mismos con él o sin él.</translation>
    </message>
    <message>
        <source>The speed chart could not be opened: %1</source>
        <translation>No se pudo abrir el gráfico de velocidades: %1</translation>
    </message>
    <message>
        <source>Maxwell–Boltzmann, gas 1</source>
        <translation>Maxwell-Boltzmann, gas 1</translation>
    </message>
    <message>
        <source>Maxwell–Boltzmann, gas 2</source>
        <translation>Maxwell-Boltzmann, gas 2</translation>
    </message>
    <message>
        <source>Speed (m/s)</source>
        <translation>Velocidad (m/s)</translation>
    </message>
    <message>
        <source>Molecules (% per 100 m/s)</source>
        <translation>Moléculas (% por cada 100 m/s)</translation>
    </message>
    <message>
        <source>Molecule speeds at %1 °C</source>
        <translation>Velocidades de las moléculas a %1 °C</translation>
    </message>
    <message>
        <source>Molecule Speeds</source>
        <translation>Velocidades de las moléculas</translation>
    </message>
    <message>
        <source>Do you want to delete the selected measurements?</source>
        <translation>¿Desea borrar las mediciones seleccionadas?</translation>
    </message>
    <message>
        <source>Some of them have not been saved. If you delete them, they are lost.</source>
        <translation>Algunas no se han guardado. Si las borra, se perderán.</translation>
    </message>
    <message>
        <source>Kept constant</source>
        <translation>Magnitud constante</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>Valor de la constante</translation>
    </message>
    <message>
        <source>Thermometer scale in degrees Celsius</source>
        <translation>Escala del termómetro en grados Celsius</translation>
    </message>
    <message>
        <source>Barometer scale in atmospheres</source>
        <translation>Escala del barómetro en atmósferas</translation>
    </message>
    <message>
        <source>Zoom: %1 %</source>
        <translation>Ampliación: %1 %</translation>
    </message>
    <message numerus="yes">
        <source>Measurements (%n row)</source>
        <translation>
            <numerusform>Mediciones (%n fila)</numerusform>
            <numerusform>Mediciones (%n filas)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Measurements (%n rows)</source>
        <translation>
            <numerusform>Mediciones (%n fila)</numerusform>
            <numerusform>Mediciones (%n filas)</numerusform>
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
        <translation>Fuera de rango: el control está en su extremo</translation>
    </message>
    <message>
        <source>Large Read-outs</source>
        <translation>Cifras grandes</translation>
    </message>
    <message>
        <source>Large &amp;Read-outs</source>
        <translation>&amp;Cifras grandes</translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation>Introducción</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>Moves to the next or the previous control, in reading order.</source>
        <translation>Pasa al control siguiente o al anterior, en el orden de lectura.</translation>
    </message>
    <message>
        <source>Opens the menu, or presses the button, whose underlined letter it is; in an open menu the letter alone chooses.</source>
        <translation>Abre el menú, o pulsa el botón, cuya letra subrayada es; en un menú abierto basta con la letra.</translation>
    </message>
    <message>
        <source>Presses the button that has the focus, such as Calculate.</source>
        <translation>Pulsa el botón que tiene el foco, por ejemplo «Calcular».</translation>
    </message>
    <message>
        <source>Zooms all windows in or out, a step for each notch of the mouse wheel.</source>
        <translation>Amplía o reduce todas las ventanas, un paso por cada muesca de la rueda del ratón.</translation>
    </message>
    <message>
        <source>Leaves full screen.</source>
        <translation>Sale de la pantalla completa.</translation>
    </message>
    <message>
        <source>In the law buttons, chooses the law: Tab reaches the chosen law, the arrow keys choose another.</source>
        <translation>En los botones de las leyes, elige la ley: el tabulador lleva a la ley elegida y las flechas eligen otra.</translation>
    </message>
    <message>
        <source>On a slider, moves it by a small step.</source>
        <translation>En un deslizador, lo mueve un paso pequeño.</translation>
    </message>
    <message>
        <source>On a slider, moves it by a large step, as a click on its track does.</source>
        <translation>En un deslizador, lo mueve un paso grande, como un clic en su guía.</translation>
    </message>
    <message>
        <source>On a slider, moves it to its lowest or its highest value.</source>
        <translation>En un deslizador, lo lleva a su valor más bajo o más alto.</translation>
    </message>
    <message>
        <source>In the list of the value to be calculated, chooses the value; Alt+Down opens the list.</source>
        <translation>En la lista «Magnitud buscada», elige la magnitud; Alt+Abajo abre la lista.</translation>
    </message>
    <message>
        <source>On a read-out, which Tab reaches as it reaches the controls: Ctrl+A selects its value, Ctrl+C copies it.</source>
        <translation>En un indicador, al que el tabulador llega como a los controles: Control+A selecciona su valor y Control+C lo copia.</translation>
    </message>
    <message>
        <source>In the table, moves from row to row; with Shift, selects the rows on the way; Ctrl+A selects every row.</source>
        <translation>En la tabla, pasa de una fila a otra; con Mayúsculas, selecciona las filas recorridas; Control+A selecciona todas las filas.</translation>
    </message>
    <message>
        <source>Copies the selected rows, or every row when none is selected, to paste into a spreadsheet.</source>
        <translation>Copia las filas seleccionadas, o todas si no hay ninguna seleccionada, para pegarlas en una hoja de cálculo.</translation>
    </message>
    <message>
        <source>Deletes the selected rows; it asks first when some of them were never saved.</source>
        <translation>Borra las filas seleccionadas; si alguna no se ha guardado nunca, pregunta antes.</translation>
    </message>
    <message>
        <source>Copies the diagram as a picture.</source>
        <translation>Copia el diagrama como imagen.</translation>
    </message>
    <message>
        <source>Scrolls the text that has the focus.</source>
        <translation>Desplaza el texto que tiene el foco.</translation>
    </message>
    <message>
        <source>On the tabs below the text, turns to another page.</source>
        <translation>En las pestañas bajo el texto, pasa a otra página.</translation>
    </message>
    <message>
        <source>Ctrl+mouse wheel</source>
        <translation>Control+rueda del ratón</translation>
    </message>
    <message>
        <source>Alt+underlined letter</source>
        <translation>Alt+letra subrayada</translation>
    </message>
    <message>
        <source>The menus</source>
        <translation>Los menús</translation>
    </message>
    <message>
        <source>In every window</source>
        <translation>En todas las ventanas</translation>
    </message>
    <message>
        <source>In the main window</source>
        <translation>En la ventana principal</translation>
    </message>
    <message>
        <source>In the measurements window</source>
        <translation>En la ventana de mediciones</translation>
    </message>
    <message>
        <source>In the diagram window</source>
        <translation>En la ventana del diagrama</translation>
    </message>
    <message>
        <source>In the help window</source>
        <translation>En la ventana de ayuda</translation>
    </message>
    <message>
        <source>Closes the window it is pressed in, except the main window; closes the About notice too.</source>
        <translation>Cierra la ventana en la que se pulsa, salvo la ventana principal; cierra también el aviso «Acerca de Kinetra».</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Deshecho</translation>
    </message>
    <message>
        <source>Redone</source>
        <translation>Rehecho</translation>
    </message>
    <message>
        <source>Recording measurements</source>
        <translation>Registrar mediciones</translation>
    </message>
    <message>
        <source>File › Record (Ctrl+R, from any window) writes the present read-outs into a new row of the measurements, and a short note below the read-outs tells the row’s number. View › Measurements (Ctrl+M) shows the table: each row holds the law, the volume, the pressure, the temperature, the amounts of gas, and what its law keeps constant with its value, such as P·V under Boyle’s law, so that the class can see it stay the same from row to row. While a value still awaits Calculate (it is shown in grey), nothing is recorded and a note says why.</source>
        <translation>Archivo › Registrar (Control+R, desde cualquier ventana) escribe los valores mostrados en una fila nueva de las mediciones, y una breve nota bajo los indicadores dice el número de la fila. Ver › Mediciones (Control+M) muestra la tabla: cada fila contiene la ley, el volumen, la presión, la temperatura, las cantidades de gas y la magnitud que su ley mantiene constante, con su valor, por ejemplo P·V en la ley de Boyle-Mariotte, para que la clase vea que se mantiene igual de una fila a otra. Mientras un valor espera todavía «Calcular» (se muestra en gris), no se registra nada y una nota explica por qué.</translation>
    </message>
    <message>
        <source>Copy (Ctrl+C) puts the selected rows, or every row when none is selected, on the clipboard, ready to paste into a spreadsheet. Save as CSV… writes the table to a file: with commas and decimal points, or, where numbers are written with a decimal comma, with semicolons and decimal commas, as a spreadsheet in that language expects. Delete (the Del key) removes the selected rows and Clear all removes every row; both ask first when rows that were never saved would be lost, and so does File › Exit.</source>
        <translation>Copiar (Control+C) pone las filas seleccionadas, o todas si no hay ninguna seleccionada, en el portapapeles, listas para pegarlas en una hoja de cálculo. Guardar como CSV… escribe la tabla en un archivo: con comas y puntos decimales o, donde los números se escriben con coma decimal, con puntos y comas y comas decimales, como lo espera una hoja de cálculo en ese idioma. Borrar (tecla Suprimir) quita las filas seleccionadas y Borrar todo quita todas; ambos preguntan antes si se perderían filas que nunca se guardaron, igual que Archivo › Salir.</translation>
    </message>
    <message>
        <source>The diagram</source>
        <translation>El diagrama</translation>
    </message>
    <message>
        <source>View › Diagram (Ctrl+D) draws the chosen law’s curve at the present state: for Boyle’s law, the pressure against the volume at the present amount and temperature. The present state is the large dot; when a value lies beyond its slider, the dot stands in red at the edge. The recorded measurements of the same law are drawn as points, so that the class sees them lie on the curve.</source>
        <translation>Ver › Diagrama (Control+D) dibuja la curva de la ley elegida en el estado actual: en la ley de Boyle-Mariotte, la presión frente al volumen con la cantidad y la temperatura actuales. El estado actual es el punto grande; cuando un valor queda fuera de su deslizador, el punto aparece en rojo en el borde. Las mediciones registradas de la misma ley se dibujan como puntos, para que la clase vea que caen sobre la curva.</translation>
    </message>
    <message>
        <source>The Form list chooses how the law is drawn. Besides the curve itself, the laws have straight-line forms: Boyle’s law as the pressure against 1/V, Amontons’s and Charles’s laws against the temperature in kelvin or in degrees Celsius, with the line drawn on down to absolute zero, and the ideal gas law as P·V against n·T, whose slope is the gas constant R. Through the points recorded at the same held values the diagram draws the best straight line (least squares), and its legend says what the line gives: P·V, P/T or V/T with the temperature at which the pressure or the volume would reach zero, V/n, or R. Points recorded at other held values get a colour and a line of their own.</source>
        <translation>La lista Forma elige cómo se dibuja la ley. Además de la curva misma, las leyes tienen formas rectas: la ley de Boyle-Mariotte como la presión frente a 1/V, las leyes de Gay-Lussac y de Charles frente a la temperatura en kelvin o en grados Celsius, con la recta prolongada hasta el cero absoluto, y la ley de los gases ideales como P·V frente a n·T, cuya pendiente es la constante de los gases R. Por los puntos registrados con los mismos valores fijos, el diagrama dibuja la recta de ajuste (mínimos cuadrados), y su leyenda dice lo que da la recta: P·V, P/T o V/T con la temperatura a la que la presión o el volumen llegarían a cero, V/n o R. Los puntos registrados con otros valores fijos reciben un color y una recta propios.</translation>
    </message>
    <message>
        <source>Copy (Ctrl+C) puts the diagram on the clipboard as a picture, and Save Picture… saves it as a PNG or SVG file, for a worksheet or a presentation. Picture width sets the picture’s width in pixels; “as the window” takes the size the diagram has on the screen.</source>
        <translation>Copiar (Control+C) pone el diagrama en el portapapeles como imagen, y Guardar imagen… lo guarda como archivo PNG o SVG, para una hoja de ejercicios o una presentación. Ancho de la imagen fija el ancho de la imagen en píxeles; «como la ventana» toma el tamaño que el diagrama tiene en la pantalla.</translation>
    </message>
    <message>
        <source>Large read-outs for the back row</source>
        <translation>Cifras grandes para las últimas filas</translation>
    </message>
    <message>
        <source>View › Large Read-outs (Ctrl+L) opens a window with the volume, the pressure, the temperature and the total amount of gas in digits as large as the window allows, for the back row of the class. It follows every change and marks the values as the main window does: slanted and grey while they await Calculate, framed in red when a slider stands at its end short of the value.</source>
        <translation>Ver › Cifras grandes (Control+L) abre una ventana con el volumen, la presión, la temperatura y la cantidad total de gas en cifras tan grandes como lo permite la ventana, para las últimas filas de la clase. Sigue cada cambio y marca los valores como la ventana principal: inclinados y en gris mientras esperan «Calcular», enmarcados en rojo cuando un deslizador se queda en su extremo antes de llegar al valor.</translation>
    </message>
    <message>
        <source>Zoom and full screen</source>
        <translation>Zoom y pantalla completa</translation>
    </message>
    <message>
        <source>Moving molecules and their speeds</source>
        <translation>Moléculas en movimiento y sus velocidades</translation>
    </message>
    <message>
        <source>View › Moving Molecules (Ctrl+Shift+M) sets the circles of the box flying, faster when it is hotter, and View › Molecule Speeds shows how many molecules of each gas have which speed, as bars under the Maxwell–Boltzmann curves at the present temperature. The introduction tells more; the motion changes none of the values.</source>
        <translation>Ver › Moléculas en movimiento (Control+Mayúsculas+M) hace volar los círculos de la caja, más rápido cuanto más calor hace, y Ver › Velocidades de las moléculas muestra cuántas moléculas de cada gas tienen cada velocidad, como barras bajo las curvas de Maxwell-Boltzmann a la temperatura actual. La introducción cuenta más; el movimiento no cambia ninguno de los valores.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Everything can be done from the keyboard. The page Keyboard Shortcuts, which Help › Keyboard Shortcuts opens, lists every key of every window.</source>
        <translation>Todo puede hacerse con el teclado. La página Atajos de teclado, que abre Ayuda › Atajos de teclado, da todas las teclas de cada ventana.</translation>
    </message>
    <message>
        <source>Using Kinetra</source>
        <translation>Uso de Kinetra</translation>
    </message>
    <message>
        <source>Undo and Redo</source>
        <translation>Deshacer y rehacer</translation>
    </message>
    <message>
        <source>The View menu shows the present zoom. Zoom In (Ctrl++), Zoom Out (Ctrl+-), Actual Size (Ctrl+0) and Ctrl with the mouse wheel make all windows larger or smaller together; Fit to Screen chooses the largest zoom at which the main window fits on the screen. Full Screen (F11) fills the screen with the main window, which suits a projector; F11 or Esc leaves it. Zoomed larger than the screen, the main window scrolls, so that every read-out and Calculate stay within reach.</source>
        <translation>El menú Ver muestra el zoom actual. Acercar (Control++), Alejar (Control+-), Tamaño real (Control+0) y Control con la rueda del ratón agrandan o reducen todas las ventanas a la vez; Ajustar a la pantalla elige el mayor zoom con el que la ventana principal cabe en la pantalla. Pantalla completa (F11) llena la pantalla con la ventana principal, lo que conviene a un proyector; F11 o Escape la deja. Si se amplía más que la pantalla, la ventana principal se desplaza, de modo que todos los indicadores y «Calcular» siguen a mano.</translation>
    </message>
    <message>
        <source>All the keys of Kinetra, window by window. The keys of the menus work in every window, unless the list says otherwise.</source>
        <translation>Todas las teclas de Kinetra, ventana por ventana. Las teclas de los menús funcionan en todas las ventanas, salvo que la lista diga otra cosa.</translation>
    </message>
    <message>
        <source>%1 (in the main window)</source>
        <translation>%1 (en la ventana principal)</translation>
    </message>
    <message>
        <source>Undoes the last Record, Delete or Clear all of the table, here instead of the main window&apos;s last change.</source>
        <translation>Deshace el último Registrar, Borrar o Borrar todo de la tabla, aquí en lugar del último cambio de la ventana principal.</translation>
    </message>
    <message>
        <source>Redoes the last Record, Delete or Clear all undone here.</source>
        <translation>Rehace el último Registrar, Borrar o Borrar todo deshecho aquí.</translation>
    </message>
    <message>
        <source>Edit › Undo (Ctrl+Z, in the main window) takes back the last change of the main window (a slider moved, a law or the value to be calculated chosen, Calculate, File › Reset) exactly as it was, the picture of the molecules included, step by step back to the start of the lesson or at least the last 1,000 changes; Edit › Redo (Ctrl+Shift+Z or Ctrl+Y) makes it again. A pupil’s slip no longer calls for File › Reset. The recorded rows have their own history: in the measurements window the same keys undo and redo Record, Delete and Clear all, so that an undo in the main window never takes a row away.</source>
        <translation>Editar › Deshacer (Control+Z, en la ventana principal) deshace el último cambio de la ventana principal (un deslizador movido, una ley o la magnitud buscada elegida, «Calcular», Archivo › Restablecer) tal como era, incluida la imagen de las moléculas, paso a paso hasta el comienzo de la clase o al menos los últimos 1000 cambios; Editar › Rehacer (Control+Mayúsculas+Z o Control+Y) lo vuelve a hacer. Un descuido de un alumno ya no obliga a usar Archivo › Restablecer. Las filas registradas tienen su propio historial: en la ventana de mediciones, las mismas teclas deshacen y rehacen Registrar, Borrar y Borrar todo, de modo que deshacer en la ventana principal nunca quita una fila.</translation>
    </message>
    <message>
        <source>Arrange &amp;Windows</source>
        <translation>O&amp;rganizar las ventanas</translation>
    </message>
    <message>
        <source>Arranging the windows</source>
        <translation>Organizar las ventanas</translation>
    </message>
    <message>
        <source>View › Arrange Windows places the main window and the open windows side by side or one above the other on the screen, none covering another, at the largest zoom that leaves each of them room; the windows are placed so at their first showing too. Once you move, size or zoom a window yourself, your choice stays until Arrange Windows is chosen again.</source>
        <translation>Ver › Organizar las ventanas coloca la ventana principal y las ventanas abiertas una junto a otra o una encima de otra en la pantalla, sin que ninguna tape a otra, con el mayor zoom que deja sitio a cada una; las ventanas se colocan así también la primera vez que se abren. En cuanto usted mueve, cambia de tamaño o amplía una ventana, su elección se mantiene hasta que vuelva a elegir Organizar las ventanas.</translation>
    </message>
</context>
<context>
    <name>Menu and software centre</name>
    <message>
        <source>Ideal Gas Laws</source>
        <translation>Leyes de los gases ideales</translation>
    </message>
    <message>
        <source>Explore the ideal gas laws with an enclosed mixture of two gases</source>
        <translation>Explore las leyes de los gases ideales con una mezcla encerrada de dos gases</translation>
    </message>
    <message>
        <source>gas;pressure;volume;temperature;Boyle;Charles;chemistry;</source>
        <translation>gas;presión;volumen;temperatura;Boyle;Mariotte;Charles;Gay-Lussac;química;</translation>
    </message>
    <message>
        <source>Explore the ideal gas laws in one window</source>
        <translation>Explore las leyes de los gases ideales en una sola ventana</translation>
    </message>
    <message>
        <source>Kinetra is a small teaching program for chemistry lessons. One window shows an enclosed mixture of two gases by its volume, pressure, temperature and amount, drawn as coloured circles beside a thermometer and a barometer.</source>
        <translation>Kinetra es un pequeño programa didáctico para las clases de química. Una ventana muestra una mezcla encerrada de dos gases por su volumen, presión, temperatura y cantidad, dibujada como círculos de colores junto a un termómetro y un barómetro.</translation>
    </message>
    <message>
        <source>Pupils pick one of Boyle&apos;s, Amontons&apos;s, Charles&apos;s or Avogadro&apos;s laws and move a slider to see the coupled property follow, or use the combined ideal gas law to compute any one property from the other three.</source>
        <translation>Los alumnos eligen la ley de Boyle-Mariotte, de Gay-Lussac, de Charles o de Avogadro y mueven un control deslizante para ver cómo sigue la magnitud relacionada, o usan la ley de los gases ideales para calcular una magnitud a partir de las otras tres.</translation>
    </message>
</context>
</TS>
