<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>all_units_model</name>
    <message>
        <source>The unit the value was typed in</source>
        <translation>La unidad en la que se escribió el valor</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>%1: the unit the value was typed in</source>
        <translation>%1: la unidad en la que se escribió el valor</translation>
    </message>
    <message>
        <source>%1, typed in</source>
        <translation>%1, escrito</translation>
    </message>
</context>
<context>
    <name>all_units_window</name>
    <message>
        <source>All units</source>
        <translation>Todas las unidades</translation>
    </message>
    <message>
        <source>The value in every unit</source>
        <translation>El valor en cada unidad</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Ask: 3 bar, 1 h in min, 30 mpg in L/100 km</source>
        <translation>Preguntar: 3 bar, 1 h en min, 30 mpg en L/100 km</translation>
    </message>
    <message>
        <source>Ask in a phrase</source>
        <translation>Preguntar con una frase</translation>
    </message>
    <message>
        <source>%1: %2 %3</source>
        <translation>%1: %2 %3</translation>
    </message>
</context>
<context>
    <name>convert_text_window</name>
    <message>
        <source>Convert text</source>
        <translation>Convertir texto</translation>
    </message>
    <message>
        <source>&amp;Text (type or paste it here):</source>
        <translation>&amp;Texto (escríbalo o péguelo aquí):</translation>
    </message>
    <message>
        <source>Text to convert</source>
        <translation>Texto que convertir</translation>
    </message>
    <message>
        <source>C&amp;onverted into the other system:</source>
        <translation>C&amp;onvertido al otro sistema:</translation>
    </message>
    <message>
        <source>Converted text</source>
        <translation>Texto convertido</translation>
    </message>
    <message>
        <source>The text with each quantity&apos;s conversion added after it, in brackets.</source>
        <translation>El texto, con la conversión de cada cantidad entre paréntesis después de ella.</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copy the converted text.</source>
        <translation>Copiar el texto convertido.</translation>
    </message>
    <message>
        <source>Type or paste a text with quantities: 2 cups, 350 °F, 5 km.</source>
        <translation>Escriba o pegue un texto con cantidades: 250 g, 180 °C, 5 km.</translation>
    </message>
    <message numerus="yes">
        <source>%n quantities converted.</source>
        <translation>
            <numerusform>%n cantidad convertida.</numerusform>
            <numerusform>%n cantidades convertidas.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>custom_units</name>
    <message>
        <source>Custom Units</source>
        <translation>Unidades propias</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>1 new unit =</source>
        <translation>1 unidad nueva =</translation>
    </message>
    <message>
        <source>Name of the unit:</source>
        <translation>Nombre de la unidad:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Your units</source>
        <translation>Sus unidades</translation>
    </message>
    <message>
        <source>The units you added here; choose one to delete it.</source>
        <translation>Las unidades que ha añadido aquí; elija una para eliminarla.</translation>
    </message>
    <message>
        <source>Temperature scales differ by more than a factor, so a new temperature unit cannot be described here. Nothing was added.</source>
        <translation>Las escalas de temperatura difieren en algo más que un factor, así que aquí no se puede describir una unidad de temperatura nueva. No se ha añadido nada.</translation>
    </message>
    <message>
        <source>Please type a name for the new unit.</source>
        <translation>Escriba un nombre para la unidad nueva.</translation>
    </message>
    <message>
        <source>There is already a unit called &quot;%1&quot; in this panel. Please choose another name.</source>
        <translation>Ya hay una unidad llamada «%1» en este panel. Elija otro nombre.</translation>
    </message>
    <message>
        <source>A unit name cannot contain the digit 9. Please choose another name.</source>
        <translation>El nombre de una unidad no puede contener el dígito 9. Elija otro nombre.</translation>
    </message>
    <message>
        <source>Please choose the unit that the new unit is measured in.</source>
        <translation>Elija la unidad en la que se mide la unidad nueva.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was added to the %2 lists.</source>
        <translation>«%1» se ha añadido a las listas de %2.</translation>
    </message>
    <message>
        <source>There is no custom unit called &quot;%1&quot; in this panel.</source>
        <translation>No hay ninguna unidad propia llamada «%1» en este panel.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was deleted from the %2 lists.</source>
        <translation>«%1» se ha eliminado de las listas de %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be added: the settings cannot be kept.
%2</source>
        <translation>No se pudo añadir «%1»: la configuración no se puede guardar.
%2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be deleted: the settings cannot be kept.
%2</source>
        <translation>No se pudo borrar «%1»: la configuración no se puede guardar.
%2</translation>
    </message>
    <message>
        <source>Please type how many of the chosen unit make one new unit, as a number greater than 0 (for example %1).</source>
        <translation>Escriba, con un número mayor que 0, a cuántas unidades de la elegida equivale una unidad nueva (por ejemplo %1).</translation>
    </message>
</context>
<context>
    <name>data_folder</name>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>No se puede crear la carpeta %1.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be entered.</source>
        <translation>No se puede acceder a la carpeta %1.</translation>
    </message>
    <message>
        <source>It is not an ordinary file (a link, a folder or a pipe), so Velmora leaves it alone.</source>
        <translation>No es un archivo normal (un enlace, una carpeta o una tubería), así que Velmora no lo toca.</translation>
    </message>
    <message>
        <source>%1 is a link, not a lock file.</source>
        <translation>%1 es un enlace, no un archivo de bloqueo.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a lock file.</source>
        <translation>%1 es una carpeta, no un archivo de bloqueo.</translation>
    </message>
    <message>
        <source>%1 is not an ordinary file, so it is no lock file.</source>
        <translation>%1 no es un archivo normal, así que no es un archivo de bloqueo.</translation>
    </message>
</context>
<context>
    <name>display_log</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Could not open %1 for reading:
%2</source>
        <translation>No se pudo abrir %1 para leerlo:
%2</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>%1 is larger than the display keeps, so only its newest part is shown. The whole file will be kept as %2 before the display is saved over it.</source>
        <translation>%1 es más grande de lo que admite el registro, así que solo se muestra su parte más reciente. El archivo completo se conservará como %2 antes de guardar el registro en su lugar.</translation>
    </message>
    <message>
        <source>The %1 kept before is replaced.</source>
        <translation>El archivo %1 guardado antes se reemplaza.</translation>
    </message>
    <message>
        <source>Maximum Limit</source>
        <translation>Límite máximo</translation>
    </message>
    <message>
        <source>The display holds more than Velmora keeps from one run to the next. Its newest part is saved in %1, and the older lines in %2.</source>
        <translation>La pantalla contiene más de lo que Velmora guarda de una sesión a otra. Su parte más reciente se guarda en %1 y las líneas más antiguas en %2.</translation>
    </message>
    <message>
        <source>Could not write to file %1:
%2

The file keeps its earlier contents.</source>
        <translation>No se ha podido escribir en el archivo %1:
%2

El archivo conserva su contenido anterior.</translation>
    </message>
    <message>
        <source>Quit without saving</source>
        <translation>Salir sin guardar</translation>
    </message>
    <message>
        <source>Another Velmora is saving it and has not finished.</source>
        <translation>Otro Velmora lo está guardando y no ha terminado.</translation>
    </message>
    <message>
        <source>Display saved</source>
        <translation>Pantalla guardada</translation>
    </message>
    <message>
        <source>The display is saved in %1. %2 Velmora locked the folder instead while it saved.</source>
        <translation>La pantalla se ha guardado en %1. %2 Velmora ha bloqueado la carpeta en su lugar mientras guardaba.</translation>
    </message>
</context>
<context>
    <name>find_unit</name>
    <message>
        <source>Find Unit</source>
        <translation>Buscar unidad</translation>
    </message>
    <message>
        <source>Enter the name of the unit:</source>
        <translation>Escriba el nombre de la unidad:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>No unit matches.</source>
        <translation>Ninguna unidad coincide.</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Usar</translation>
    </message>
    <message>
        <source>Show this unit in its panel of the main window.</source>
        <translation>Muestra esta unidad en su panel de la ventana principal.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names units of more than one kind: %2. Choose one.</source>
        <translation>«%1» nombra unidades de más de un tipo: %2. Elija una.</translation>
    </message>
</context>
<context>
    <name>krunner_runner</name>
    <message>
        <source>Copy the answer</source>
        <translation>Copiar la respuesta</translation>
    </message>
    <message>
        <source>Open in Velmora</source>
        <translation>Abrir en Velmora</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Velmora</source>
        <translation>Velmora</translation>
    </message>
    <message>
        <source>Velmora keeps its files in the current folder.</source>
        <translation>Velmora guarda sus archivos en la carpeta actual.</translation>
    </message>
</context>
<context>
    <name>phrase</name>
    <message>
        <source>distance</source>
        <translation>la distancia</translation>
    </message>
    <message>
        <source>area</source>
        <translation>la superficie</translation>
    </message>
    <message>
        <source>mass</source>
        <translation>la masa</translation>
    </message>
    <message>
        <source>temperature</source>
        <translation>la temperatura</translation>
    </message>
    <message>
        <source>speed</source>
        <translation>la velocidad</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>el volumen</translation>
    </message>
    <message>
        <source>Velmora knows no unit &quot;%1&quot;.</source>
        <translation>Velmora no conoce la unidad «%1».</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>Velmora knows no unit &quot;%1&quot;; did you mean %2?</source>
        <translation>Velmora no conoce la unidad «%1»; ¿quería decir %2?</translation>
    </message>
    <message>
        <source>5 km in miles</source>
        <translation>5 km a millas</translation>
    </message>
    <message>
        <source>Name a unit after %1, as in %2.</source>
        <translation>Indique una unidad después de %1, como en %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could be %2 or %3: write the one you mean.</source>
        <translation>«%1» puede ser %2 o %3: escriba el que quiere decir.</translation>
    </message>
    <message>
        <source>Put a value before the unit, as in %1.</source>
        <translation>Escriba un valor antes de la unidad, como en %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no value Velmora reads: a value is a number (2.5 or 1,000), a fraction (3/4), a mixed number (1 1/2), feet and inches (5&apos;6&quot;) or a sum (2+3).</source>
        <translation>«%1» no es un valor que Velmora lea: un valor es un número (2,5 o 1.000), una fracción (3/4), un número mixto (1 1/2), pies y pulgadas (5&apos;6&quot;) o una suma (2+3).</translation>
    </message>
    <message>
        <source>%1 measure %2 and %3 %4.</source>
        <translation>%1 miden %2 y %3 %4.</translation>
    </message>
    <message>
        <source>Velmora has no answer for %1 %2 in %3.</source>
        <translation>Velmora no tiene respuesta para %1 %2 en %3.</translation>
    </message>
    <message>
        <source>Ask for a conversion, as in %1.</source>
        <translation>Pida una conversión, como en %1.</translation>
    </message>
    <message>
        <source>Velmora reads questions of up to %1 characters.</source>
        <translation>Velmora lee preguntas de hasta %1 caracteres.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large a number for Velmora to hold.</source>
        <translation>«%1» es un número demasiado grande para Velmora.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too small a number for Velmora to hold.</source>
        <translation>«%1» es un número demasiado pequeño para Velmora.</translation>
    </message>
    <message>
        <source>time</source>
        <translation>el tiempo</translation>
    </message>
    <message>
        <source>pressure</source>
        <translation>la presión</translation>
    </message>
    <message>
        <source>energy</source>
        <translation>la energía</translation>
    </message>
    <message>
        <source>power</source>
        <translation>la potencia</translation>
    </message>
    <message>
        <source>fuel economy</source>
        <translation>el consumo de combustible</translation>
    </message>
    <message>
        <source>data</source>
        <translation>la cantidad de datos</translation>
    </message>
    <message>
        <source>angle</source>
        <translation>el ángulo</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>la frecuencia</translation>
    </message>
    <message>
        <source>Velmora knows no ingredient &quot;%1&quot;.</source>
        <translation>Velmora no conoce ningún ingrediente «%1».</translation>
    </message>
    <message>
        <source>Velmora knows no ingredient &quot;%1&quot;; did you mean %2?</source>
        <translation>Velmora no conoce ningún ingrediente «%1»; ¿quiso decir %2?</translation>
    </message>
</context>
<context>
    <name>settings</name>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation>Siempre encima</translation>
    </message>
    <message>
        <source>Save contents of display on exit.</source>
        <translation>Guardar el registro al salir.</translation>
    </message>
    <message>
        <source>Feet+Inches</source>
        <translation>Pies+pulgadas</translation>
    </message>
    <message>
        <source>Inches as:</source>
        <translation>Pulgadas en:</translation>
    </message>
    <message>
        <source>decimals</source>
        <translation>decimales</translation>
    </message>
    <message>
        <source>Visible Units</source>
        <translation>Unidades visibles</translation>
    </message>
    <message>
        <source>Find Unit</source>
        <translation>Buscar unidad</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Custom Units</source>
        <translation>Unidades propias</translation>
    </message>
</context>
<context>
    <name>settings_store</name>
    <message>
        <source>%1: %2 is a file, not a folder.</source>
        <translation>%1: %2 es un archivo, no una carpeta.</translation>
    </message>
    <message>
        <source>%1: the file is read-only.</source>
        <translation>%1: el archivo es de solo lectura.</translation>
    </message>
    <message>
        <source>%1: the file cannot be written.</source>
        <translation>%1: no se puede escribir en el archivo.</translation>
    </message>
    <message>
        <source>%1 is being changed by another program.</source>
        <translation>Otro programa está modificando %1.</translation>
    </message>
    <message>
        <source>%1 cannot be read, so Velmora leaves it as it is:
%2</source>
        <translation>No se puede leer %1, así que Velmora lo deja como está:
%2</translation>
    </message>
    <message>
        <source>It holds a zero byte, so it is no text file.</source>
        <translation>Contiene un byte nulo, así que no es un archivo de texto.</translation>
    </message>
    <message>
        <source>It is not UTF-8 text.</source>
        <translation>No es texto UTF-8.</translation>
    </message>
    <message>
        <source>A line of it is longer than 1 MiB, more than any setting needs.</source>
        <translation>Una de sus líneas ocupa más de 1 MiB, más de lo que necesita cualquier ajuste.</translation>
    </message>
</context>
<context>
    <name>text conversion</name>
    <message>
        <source>tsp</source>
        <translation>cdta.</translation>
    </message>
    <message>
        <source>tbsp</source>
        <translation>cda.</translation>
    </message>
    <message>
        <source>cups</source>
        <translation>tazas</translation>
    </message>
    <message>
        <source>cup</source>
        <translation>taza</translation>
    </message>
</context>
<context>
    <name>unit lines</name>
    <message numerus="yes">
        <source>Centimeters</source>
        <translation>
            <numerusform>Centímetro</numerusform>
            <numerusform>Centímetros</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Decimeters</source>
        <translation>
            <numerusform>Decímetro</numerusform>
            <numerusform>Decímetros</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Feet</source>
        <translation>
            <numerusform>Pie</numerusform>
            <numerusform>Pies</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Furlongs</source>
        <translation>
            <numerusform>Furlong</numerusform>
            <numerusform>Furlongs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Inches</source>
        <translation>
            <numerusform>Pulgada</numerusform>
            <numerusform>Pulgadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Kilometers</source>
        <translation>
            <numerusform>Kilómetro</numerusform>
            <numerusform>Kilómetros</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Meters</source>
        <translation>
            <numerusform>Metro</numerusform>
            <numerusform>Metros</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Miles</source>
        <translation>
            <numerusform>Milla</numerusform>
            <numerusform>Millas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Millimeters</source>
        <translation>
            <numerusform>Milímetro</numerusform>
            <numerusform>Milímetros</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Yards</source>
        <translation>
            <numerusform>Yarda</numerusform>
            <numerusform>Yardas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Acres</source>
        <translation>
            <numerusform>Acre</numerusform>
            <numerusform>Acres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Centimeters²</source>
        <translation>
            <numerusform>Centímetro²</numerusform>
            <numerusform>Centímetros²</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Feet²</source>
        <translation>
            <numerusform>Pie²</numerusform>
            <numerusform>Pies²</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hectares</source>
        <translation>
            <numerusform>Hectárea</numerusform>
            <numerusform>Hectáreas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Inches²</source>
        <translation>
            <numerusform>Pulgada²</numerusform>
            <numerusform>Pulgadas²</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Kilometers²</source>
        <translation>
            <numerusform>Kilómetro²</numerusform>
            <numerusform>Kilómetros²</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Meters²</source>
        <translation>
            <numerusform>Metro²</numerusform>
            <numerusform>Metros²</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Miles²</source>
        <translation>
            <numerusform>Milla²</numerusform>
            <numerusform>Millas²</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Millimeters²</source>
        <translation>
            <numerusform>Milímetro²</numerusform>
            <numerusform>Milímetros²</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Perches²</source>
        <translation>
            <numerusform>Percha²</numerusform>
            <numerusform>Perchas²</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rods²</source>
        <translation>
            <numerusform>Pértiga²</numerusform>
            <numerusform>Pértigas²</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Roods</source>
        <translation>
            <numerusform>Rood</numerusform>
            <numerusform>Roods</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sections</source>
        <translation>
            <numerusform>Sección</numerusform>
            <numerusform>Secciones</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Townships (US)</source>
        <translation>
            <numerusform>Municipio (EE. UU.)</numerusform>
            <numerusform>Municipios (EE. UU.)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Yards²</source>
        <translation>
            <numerusform>Yarda²</numerusform>
            <numerusform>Yardas²</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Carats</source>
        <translation>
            <numerusform>Quilate</numerusform>
            <numerusform>Quilates</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Grains</source>
        <translation>
            <numerusform>Grano</numerusform>
            <numerusform>Granos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Grams</source>
        <translation>
            <numerusform>Gramo</numerusform>
            <numerusform>Gramos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Kilograms</source>
        <translation>
            <numerusform>Kilogramo</numerusform>
            <numerusform>Kilogramos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Milligrams</source>
        <translation>
            <numerusform>Miligramo</numerusform>
            <numerusform>Miligramos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ounces</source>
        <translation>
            <numerusform>Onza</numerusform>
            <numerusform>Onzas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ounces(Troy)</source>
        <translation>
            <numerusform>Onza (troy)</numerusform>
            <numerusform>Onzas (troy)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pounds</source>
        <translation>
            <numerusform>Libra</numerusform>
            <numerusform>Libras</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pounds(Troy)</source>
        <translation>
            <numerusform>Libra (troy)</numerusform>
            <numerusform>Libras (troy)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stones</source>
        <translation>
            <numerusform>Stone</numerusform>
            <numerusform>Stones</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tons</source>
        <translation>
            <numerusform>Tonelada (EE. UU.)</numerusform>
            <numerusform>Toneladas (EE. UU.)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tons(Metric)</source>
        <translation>
            <numerusform>Tonelada</numerusform>
            <numerusform>Toneladas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tons(UK)</source>
        <translation>
            <numerusform>Tonelada (RU)</numerusform>
            <numerusform>Toneladas (RU)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Celsius</source>
        <translation>
            <numerusform>Celsius</numerusform>
            <numerusform>Celsius</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fahrenheit</source>
        <translation>
            <numerusform>Fahrenheit</numerusform>
            <numerusform>Fahrenheit</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Kelvin</source>
        <translation>
            <numerusform>Kelvin</numerusform>
            <numerusform>Kelvin</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rankine</source>
        <translation>
            <numerusform>Rankine</numerusform>
            <numerusform>Rankine</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Reaumur</source>
        <translation>
            <numerusform>Réaumur</numerusform>
            <numerusform>Réaumur</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>C</source>
        <translation>
            <numerusform>c (luz)</numerusform>
            <numerusform>c (luz)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Centimeters/hour</source>
        <translation>
            <numerusform>Centímetro/hora</numerusform>
            <numerusform>Centímetros/hora</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Centimeters/min</source>
        <translation>
            <numerusform>Centímetro/min</numerusform>
            <numerusform>Centímetros/min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Centimeters/sec</source>
        <translation>
            <numerusform>Centímetro/s</numerusform>
            <numerusform>Centímetros/s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Feet/hour</source>
        <translation>
            <numerusform>Pie/hora</numerusform>
            <numerusform>Pies/hora</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Feet/min</source>
        <translation>
            <numerusform>Pie/min</numerusform>
            <numerusform>Pies/min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Feet/second</source>
        <translation>
            <numerusform>Pie/segundo</numerusform>
            <numerusform>Pies/segundo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Kilometers/hour</source>
        <translation>
            <numerusform>Kilómetro/hora</numerusform>
            <numerusform>Kilómetros/hora</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Kilometers/min</source>
        <translation>
            <numerusform>Kilómetro/min</numerusform>
            <numerusform>Kilómetros/min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Kilometers/sec</source>
        <translation>
            <numerusform>Kilómetro/s</numerusform>
            <numerusform>Kilómetros/s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Knots</source>
        <translation>
            <numerusform>Nudo</numerusform>
            <numerusform>Nudos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Mach</source>
        <translation>
            <numerusform>Mach</numerusform>
            <numerusform>Mach</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Meters/hour</source>
        <translation>
            <numerusform>Metro/hora</numerusform>
            <numerusform>Metros/hora</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Meters/min</source>
        <translation>
            <numerusform>Metro/min</numerusform>
            <numerusform>Metros/min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Meters/second</source>
        <translation>
            <numerusform>Metro/segundo</numerusform>
            <numerusform>Metros/segundo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Miles/hour</source>
        <translation>
            <numerusform>Milla/hora</numerusform>
            <numerusform>Millas/hora</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Miles/min</source>
        <translation>
            <numerusform>Milla/min</numerusform>
            <numerusform>Millas/min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Miles/sec</source>
        <translation>
            <numerusform>Milla/s</numerusform>
            <numerusform>Millas/s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Barrels</source>
        <translation>
            <numerusform>Barril</numerusform>
            <numerusform>Barriles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Barrels(oil)</source>
        <translation>
            <numerusform>Barril (petróleo)</numerusform>
            <numerusform>Barriles (petróleo)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Barrels(UK)</source>
        <translation>
            <numerusform>Barril (RU)</numerusform>
            <numerusform>Barriles (RU)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Centimeters³</source>
        <translation>
            <numerusform>Centímetro³</numerusform>
            <numerusform>Centímetros³</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cups</source>
        <translation>
            <numerusform>Taza</numerusform>
            <numerusform>Tazas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Feet³</source>
        <translation>
            <numerusform>Pie³</numerusform>
            <numerusform>Pies³</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Gallons</source>
        <translation>
            <numerusform>Galón</numerusform>
            <numerusform>Galones</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Gallons(UK)</source>
        <translation>
            <numerusform>Galón (RU)</numerusform>
            <numerusform>Galones (RU)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Inches³</source>
        <translation>
            <numerusform>Pulgada³</numerusform>
            <numerusform>Pulgadas³</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Liters</source>
        <translation>
            <numerusform>Litro</numerusform>
            <numerusform>Litros</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Meter³</source>
        <translation>
            <numerusform>Metro³</numerusform>
            <numerusform>Metros³</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Milliliters</source>
        <translation>
            <numerusform>Mililitro</numerusform>
            <numerusform>Mililitros</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ounces(UK)</source>
        <translation>
            <numerusform>Onza (RU)</numerusform>
            <numerusform>Onzas (RU)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pints</source>
        <translation>
            <numerusform>Pinta</numerusform>
            <numerusform>Pintas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Quarts</source>
        <translation>
            <numerusform>Cuarto de galón</numerusform>
            <numerusform>Cuartos de galón</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Steres</source>
        <translation>
            <numerusform>Estéreo</numerusform>
            <numerusform>Estéreos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tablespoons</source>
        <translation>
            <numerusform>Cucharada</numerusform>
            <numerusform>Cucharadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Teaspoons</source>
        <translation>
            <numerusform>Cucharadita</numerusform>
            <numerusform>Cucharaditas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Yard³</source>
        <translation>
            <numerusform>Yarda³</numerusform>
            <numerusform>Yardas³</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Angstroms</source>
        <translation>
            <numerusform>Ángstrom</numerusform>
            <numerusform>Ángstroms</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ounces</source>
        <comment>fluid ounces (volume)</comment>
        <translation>
            <numerusform>Onza líquida</numerusform>
            <numerusform>Onzas líquidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ounces(UK)</source>
        <comment>fluid ounces (volume)</comment>
        <translation>
            <numerusform>Onza líquida (RU)</numerusform>
            <numerusform>Onzas líquidas (RU)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Centiliters</source>
        <translation>
            <numerusform>Centilitro</numerusform>
            <numerusform>Centilitros</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Deciliters</source>
        <translation>
            <numerusform>Decilitro</numerusform>
            <numerusform>Decilitros</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Seconds</source>
        <translation>
            <numerusform>Segundo</numerusform>
            <numerusform>Segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Milliseconds</source>
        <translation>
            <numerusform>Milisegundo</numerusform>
            <numerusform>Milisegundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Minutes</source>
        <translation>
            <numerusform>Minuto</numerusform>
            <numerusform>Minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hours</source>
        <translation>
            <numerusform>Hora</numerusform>
            <numerusform>Horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Days</source>
        <translation>
            <numerusform>Día</numerusform>
            <numerusform>Días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Weeks</source>
        <translation>
            <numerusform>Semana</numerusform>
            <numerusform>Semanas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Months</source>
        <translation>
            <numerusform>Mes</numerusform>
            <numerusform>Meses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Years</source>
        <translation>
            <numerusform>Año</numerusform>
            <numerusform>Años</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pascals</source>
        <translation>
            <numerusform>Pascal</numerusform>
            <numerusform>Pascales</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hectopascals</source>
        <translation>
            <numerusform>Hectopascal</numerusform>
            <numerusform>Hectopascales</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Kilopascals</source>
        <translation>
            <numerusform>Kilopascal</numerusform>
            <numerusform>Kilopascales</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Megapascals</source>
        <translation>
            <numerusform>Megapascal</numerusform>
            <numerusform>Megapascales</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bars</source>
        <translation>
            <numerusform>Bar</numerusform>
            <numerusform>Bares</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Millibars</source>
        <translation>
            <numerusform>Milibar</numerusform>
            <numerusform>Milibares</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pounds/inch²</source>
        <translation>
            <numerusform>Libra/pulgada²</numerusform>
            <numerusform>Libras/pulgada²</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Atmospheres</source>
        <translation>
            <numerusform>Atmósfera</numerusform>
            <numerusform>Atmósferas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Millimeters of mercury</source>
        <translation>
            <numerusform>Milímetro de mercurio</numerusform>
            <numerusform>Milímetros de mercurio</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Inches of mercury</source>
        <translation>
            <numerusform>Pulgada de mercurio</numerusform>
            <numerusform>Pulgadas de mercurio</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Torr</source>
        <translation>
            <numerusform>Torr</numerusform>
            <numerusform>Torrs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Joules</source>
        <translation>
            <numerusform>Julio</numerusform>
            <numerusform>Julios</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Kilojoules</source>
        <translation>
            <numerusform>Kilojulio</numerusform>
            <numerusform>Kilojulios</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Megajoules</source>
        <translation>
            <numerusform>Megajulio</numerusform>
            <numerusform>Megajulios</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Calories</source>
        <translation>
            <numerusform>Caloría</numerusform>
            <numerusform>Calorías</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Kilocalories</source>
        <translation>
            <numerusform>Kilocaloría</numerusform>
            <numerusform>Kilocalorías</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Watt-hours</source>
        <translation>
            <numerusform>Vatio-hora</numerusform>
            <numerusform>Vatios-hora</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Kilowatt-hours</source>
        <translation>
            <numerusform>Kilovatio-hora</numerusform>
            <numerusform>Kilovatios-hora</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>BTU</source>
        <translation>
            <numerusform>BTU</numerusform>
            <numerusform>BTU</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Watts</source>
        <translation>
            <numerusform>Vatio</numerusform>
            <numerusform>Vatios</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Kilowatts</source>
        <translation>
            <numerusform>Kilovatio</numerusform>
            <numerusform>Kilovatios</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Megawatts</source>
        <translation>
            <numerusform>Megavatio</numerusform>
            <numerusform>Megavatios</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Horsepower</source>
        <translation>
            <numerusform>Horsepower</numerusform>
            <numerusform>Horsepower</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Metric horsepower</source>
        <translation>
            <numerusform>Caballo de vapor</numerusform>
            <numerusform>Caballos de vapor</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>BTU/hour</source>
        <translation>
            <numerusform>BTU/hora</numerusform>
            <numerusform>BTU/hora</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Liters/100 km</source>
        <translation>
            <numerusform>Litro/100 km</numerusform>
            <numerusform>Litros/100 km</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Kilometers/liter</source>
        <translation>
            <numerusform>Kilómetro/litro</numerusform>
            <numerusform>Kilómetros/litro</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Miles/gallon</source>
        <translation>
            <numerusform>Milla/galón</numerusform>
            <numerusform>Millas/galón</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Miles/gallon (UK)</source>
        <translation>
            <numerusform>Milla/galón (RU)</numerusform>
            <numerusform>Millas/galón (RU)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bits</source>
        <translation>
            <numerusform>Bit</numerusform>
            <numerusform>Bits</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bytes</source>
        <translation>
            <numerusform>Byte</numerusform>
            <numerusform>Bytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Kilobytes</source>
        <translation>
            <numerusform>Kilobyte</numerusform>
            <numerusform>Kilobytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Megabytes</source>
        <translation>
            <numerusform>Megabyte</numerusform>
            <numerusform>Megabytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Gigabytes</source>
        <translation>
            <numerusform>Gigabyte</numerusform>
            <numerusform>Gigabytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Terabytes</source>
        <translation>
            <numerusform>Terabyte</numerusform>
            <numerusform>Terabytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Petabytes</source>
        <translation>
            <numerusform>Petabyte</numerusform>
            <numerusform>Petabytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Kibibytes</source>
        <translation>
            <numerusform>Kibibyte</numerusform>
            <numerusform>Kibibytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Mebibytes</source>
        <translation>
            <numerusform>Mebibyte</numerusform>
            <numerusform>Mebibytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Gibibytes</source>
        <translation>
            <numerusform>Gibibyte</numerusform>
            <numerusform>Gibibytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tebibytes</source>
        <translation>
            <numerusform>Tebibyte</numerusform>
            <numerusform>Tebibytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pebibytes</source>
        <translation>
            <numerusform>Pebibyte</numerusform>
            <numerusform>Pebibytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Kilobits</source>
        <translation>
            <numerusform>Kilobit</numerusform>
            <numerusform>Kilobits</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Megabits</source>
        <translation>
            <numerusform>Megabit</numerusform>
            <numerusform>Megabits</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Gigabits</source>
        <translation>
            <numerusform>Gigabit</numerusform>
            <numerusform>Gigabits</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Degrees</source>
        <translation>
            <numerusform>Grado</numerusform>
            <numerusform>Grados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Radians</source>
        <translation>
            <numerusform>Radián</numerusform>
            <numerusform>Radianes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Gradians</source>
        <translation>
            <numerusform>Gradián</numerusform>
            <numerusform>Gradianes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Turns</source>
        <translation>
            <numerusform>Vuelta</numerusform>
            <numerusform>Vueltas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Arcminutes</source>
        <translation>
            <numerusform>Minuto de arco</numerusform>
            <numerusform>Minutos de arco</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Arcseconds</source>
        <translation>
            <numerusform>Segundo de arco</numerusform>
            <numerusform>Segundos de arco</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hertz</source>
        <translation>
            <numerusform>Hercio</numerusform>
            <numerusform>Hercios</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Kilohertz</source>
        <translation>
            <numerusform>Kilohercio</numerusform>
            <numerusform>Kilohercios</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Megahertz</source>
        <translation>
            <numerusform>Megahercio</numerusform>
            <numerusform>Megahercios</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Gigahertz</source>
        <translation>
            <numerusform>Gigahercio</numerusform>
            <numerusform>Gigahercios</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Revolutions/minute</source>
        <translation>
            <numerusform>Revolución/minuto</numerusform>
            <numerusform>Revoluciones/minuto</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>unit_box</name>
    <message>
        <source>%1: list</source>
        <translation>%1: lista</translation>
    </message>
</context>
<context>
    <name>unit_lists</name>
    <message>
        <source>no unit</source>
        <translation>ninguna unidad</translation>
    </message>
</context>
<context>
    <name>units</name>
    <message>
        <source>Centimeters</source>
        <translation>Centímetros</translation>
    </message>
    <message>
        <source>Decimeters</source>
        <translation>Decímetros</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Pies</translation>
    </message>
    <message>
        <source>Furlongs</source>
        <translation>Furlongs</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Pulgadas</translation>
    </message>
    <message>
        <source>Kilometers</source>
        <translation>Kilómetros</translation>
    </message>
    <message>
        <source>Meters</source>
        <translation>Metros</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Millas</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>Milímetros</translation>
    </message>
    <message>
        <source>Yards</source>
        <translation>Yardas</translation>
    </message>
    <message>
        <source>Acres</source>
        <translation>Acres</translation>
    </message>
    <message>
        <source>Centimeters²</source>
        <translation>Centímetros²</translation>
    </message>
    <message>
        <source>Feet²</source>
        <translation>Pies²</translation>
    </message>
    <message>
        <source>Hectares</source>
        <translation>Hectáreas</translation>
    </message>
    <message>
        <source>Inches²</source>
        <translation>Pulgadas²</translation>
    </message>
    <message>
        <source>Kilometers²</source>
        <translation>Kilómetros²</translation>
    </message>
    <message>
        <source>Meters²</source>
        <translation>Metros²</translation>
    </message>
    <message>
        <source>Miles²</source>
        <translation>Millas²</translation>
    </message>
    <message>
        <source>Millimeters²</source>
        <translation>Milímetros²</translation>
    </message>
    <message>
        <source>Perches²</source>
        <translation>Perchas²</translation>
    </message>
    <message>
        <source>Rods²</source>
        <translation>Pértigas²</translation>
    </message>
    <message>
        <source>Roods</source>
        <translation>Roods</translation>
    </message>
    <message>
        <source>Sections</source>
        <translation>Secciones</translation>
    </message>
    <message>
        <source>Townships (US)</source>
        <translation>Municipios (EE. UU.)</translation>
    </message>
    <message>
        <source>Yards²</source>
        <translation>Yardas²</translation>
    </message>
    <message>
        <source>Carats</source>
        <translation>Quilates</translation>
    </message>
    <message>
        <source>Grains</source>
        <translation>Granos</translation>
    </message>
    <message>
        <source>Grams</source>
        <translation>Gramos</translation>
    </message>
    <message>
        <source>Kilograms</source>
        <translation>Kilogramos</translation>
    </message>
    <message>
        <source>Milligrams</source>
        <translation>Miligramos</translation>
    </message>
    <message>
        <source>Ounces</source>
        <translation>Onzas</translation>
    </message>
    <message>
        <source>Ounces(Troy)</source>
        <translation>Onzas (troy)</translation>
    </message>
    <message>
        <source>Pounds</source>
        <translation>Libras</translation>
    </message>
    <message>
        <source>Pounds(Troy)</source>
        <translation>Libras (troy)</translation>
    </message>
    <message>
        <source>Stones</source>
        <translation>Stones</translation>
    </message>
    <message>
        <source>Tons</source>
        <translation>Toneladas (EE. UU.)</translation>
    </message>
    <message>
        <source>Tons(Metric)</source>
        <translation>Toneladas</translation>
    </message>
    <message>
        <source>Tons(UK)</source>
        <translation>Toneladas (RU)</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>Celsius</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Fahrenheit</translation>
    </message>
    <message>
        <source>Kelvin</source>
        <translation>Kelvin</translation>
    </message>
    <message>
        <source>Rankine</source>
        <translation>Rankine</translation>
    </message>
    <message>
        <source>Reaumur</source>
        <translation>Réaumur</translation>
    </message>
    <message>
        <source>C</source>
        <translation>c (luz)</translation>
    </message>
    <message>
        <source>Centimeters/hour</source>
        <translation>Centímetros/hora</translation>
    </message>
    <message>
        <source>Centimeters/min</source>
        <translation>Centímetros/min</translation>
    </message>
    <message>
        <source>Centimeters/sec</source>
        <translation>Centímetros/s</translation>
    </message>
    <message>
        <source>Feet/hour</source>
        <translation>Pies/hora</translation>
    </message>
    <message>
        <source>Feet/min</source>
        <translation>Pies/min</translation>
    </message>
    <message>
        <source>Feet/sec</source>
        <translation>Pies/s</translation>
    </message>
    <message>
        <source>Kilometers/hour</source>
        <translation>Kilómetros/hora</translation>
    </message>
    <message>
        <source>Kilometers/min</source>
        <translation>Kilómetros/min</translation>
    </message>
    <message>
        <source>Kilometers/sec</source>
        <translation>Kilómetros/s</translation>
    </message>
    <message>
        <source>Knots</source>
        <translation>Nudos</translation>
    </message>
    <message>
        <source>Mach</source>
        <translation>Mach</translation>
    </message>
    <message>
        <source>Meters/hour</source>
        <translation>Metros/hora</translation>
    </message>
    <message>
        <source>Meters/min</source>
        <translation>Metros/min</translation>
    </message>
    <message>
        <source>Meters/sec</source>
        <translation>Metros/s</translation>
    </message>
    <message>
        <source>Miles/hour</source>
        <translation>Millas/hora</translation>
    </message>
    <message>
        <source>Miles/min</source>
        <translation>Millas/min</translation>
    </message>
    <message>
        <source>Miles/sec</source>
        <translation>Millas/s</translation>
    </message>
    <message>
        <source>Barrels</source>
        <translation>Barriles</translation>
    </message>
    <message>
        <source>Barrels(oil)</source>
        <translation>Barriles (petróleo)</translation>
    </message>
    <message>
        <source>Barrels(UK)</source>
        <translation>Barriles (RU)</translation>
    </message>
    <message>
        <source>Centimeters³</source>
        <translation>Centímetros³</translation>
    </message>
    <message>
        <source>Cups</source>
        <translation>Tazas</translation>
    </message>
    <message>
        <source>Feet³</source>
        <translation>Pies³</translation>
    </message>
    <message>
        <source>Gallons</source>
        <translation>Galones</translation>
    </message>
    <message>
        <source>Gallons(UK)</source>
        <translation>Galones (RU)</translation>
    </message>
    <message>
        <source>Inches³</source>
        <translation>Pulgadas³</translation>
    </message>
    <message>
        <source>Liters</source>
        <translation>Litros</translation>
    </message>
    <message>
        <source>Meter³</source>
        <translation>Metros³</translation>
    </message>
    <message>
        <source>Milliliters</source>
        <translation>Mililitros</translation>
    </message>
    <message>
        <source>Ounces(UK)</source>
        <translation>Onzas (RU)</translation>
    </message>
    <message>
        <source>Pints</source>
        <translation>Pintas</translation>
    </message>
    <message>
        <source>Quarts</source>
        <translation>Cuartos de galón</translation>
    </message>
    <message>
        <source>Steres</source>
        <translation>Estéreos</translation>
    </message>
    <message>
        <source>Tablespoons</source>
        <translation>Cucharadas</translation>
    </message>
    <message>
        <source>Teaspoons</source>
        <translation>Cucharaditas</translation>
    </message>
    <message>
        <source>Yard³</source>
        <translation>Yardas³</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Superficie</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Angstroms</source>
        <translation>Ángstroms</translation>
    </message>
    <message>
        <source>Ounces</source>
        <comment>fluid ounces (volume)</comment>
        <translation>Onzas líquidas</translation>
    </message>
    <message>
        <source>Ounces(UK)</source>
        <comment>fluid ounces (volume)</comment>
        <translation>Onzas líquidas (RU)</translation>
    </message>
    <message>
        <source>DISTANCE</source>
        <translation>DISTANCIA</translation>
    </message>
    <message>
        <source>AREA</source>
        <translation>SUPERFICIE</translation>
    </message>
    <message>
        <source>MASS</source>
        <translation>PESO</translation>
    </message>
    <message>
        <source>TEMPERATURE</source>
        <translation>TEMPERATURA</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>VELOCIDAD</translation>
    </message>
    <message>
        <source>VOLUME</source>
        <translation>VOLUMEN</translation>
    </message>
    <message>
        <source>Centiliters</source>
        <translation>Centilitros</translation>
    </message>
    <message>
        <source>Deciliters</source>
        <translation>Decilitros</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <source>Milliseconds</source>
        <translation>Milisegundos</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Horas</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Días</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>Semanas</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Meses</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Años</translation>
    </message>
    <message>
        <source>Pascals</source>
        <translation>Pascales</translation>
    </message>
    <message>
        <source>Hectopascals</source>
        <translation>Hectopascales</translation>
    </message>
    <message>
        <source>Kilopascals</source>
        <translation>Kilopascales</translation>
    </message>
    <message>
        <source>Megapascals</source>
        <translation>Megapascales</translation>
    </message>
    <message>
        <source>Bars</source>
        <translation>Bares</translation>
    </message>
    <message>
        <source>Millibars</source>
        <translation>Milibares</translation>
    </message>
    <message>
        <source>Pounds/inch²</source>
        <translation>Libras/pulgada²</translation>
    </message>
    <message>
        <source>Atmospheres</source>
        <translation>Atmósferas</translation>
    </message>
    <message>
        <source>Millimeters of mercury</source>
        <translation>Milímetros de mercurio</translation>
    </message>
    <message>
        <source>Inches of mercury</source>
        <translation>Pulgadas de mercurio</translation>
    </message>
    <message>
        <source>Torr</source>
        <translation>Torrs</translation>
    </message>
    <message>
        <source>Joules</source>
        <translation>Julios</translation>
    </message>
    <message>
        <source>Kilojoules</source>
        <translation>Kilojulios</translation>
    </message>
    <message>
        <source>Megajoules</source>
        <translation>Megajulios</translation>
    </message>
    <message>
        <source>Calories</source>
        <translation>Calorías</translation>
    </message>
    <message>
        <source>Kilocalories</source>
        <translation>Kilocalorías</translation>
    </message>
    <message>
        <source>Watt-hours</source>
        <translation>Vatios-hora</translation>
    </message>
    <message>
        <source>Kilowatt-hours</source>
        <translation>Kilovatios-hora</translation>
    </message>
    <message>
        <source>BTU</source>
        <translation>BTU</translation>
    </message>
    <message>
        <source>Watts</source>
        <translation>Vatios</translation>
    </message>
    <message>
        <source>Kilowatts</source>
        <translation>Kilovatios</translation>
    </message>
    <message>
        <source>Megawatts</source>
        <translation>Megavatios</translation>
    </message>
    <message>
        <source>Horsepower</source>
        <translation>Horsepower</translation>
    </message>
    <message>
        <source>Metric horsepower</source>
        <translation>Caballos de vapor</translation>
    </message>
    <message>
        <source>BTU/hour</source>
        <translation>BTU/hora</translation>
    </message>
    <message>
        <source>Liters/100 km</source>
        <translation>Litros/100 km</translation>
    </message>
    <message>
        <source>Kilometers/liter</source>
        <translation>Kilómetros/litro</translation>
    </message>
    <message>
        <source>Miles/gallon</source>
        <translation>Millas/galón</translation>
    </message>
    <message>
        <source>Miles/gallon (UK)</source>
        <translation>Millas/galón (RU)</translation>
    </message>
    <message>
        <source>Bits</source>
        <translation>Bits</translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation>Bytes</translation>
    </message>
    <message>
        <source>Kilobytes</source>
        <translation>Kilobytes</translation>
    </message>
    <message>
        <source>Megabytes</source>
        <translation>Megabytes</translation>
    </message>
    <message>
        <source>Gigabytes</source>
        <translation>Gigabytes</translation>
    </message>
    <message>
        <source>Terabytes</source>
        <translation>Terabytes</translation>
    </message>
    <message>
        <source>Petabytes</source>
        <translation>Petabytes</translation>
    </message>
    <message>
        <source>Kibibytes</source>
        <translation>Kibibytes</translation>
    </message>
    <message>
        <source>Mebibytes</source>
        <translation>Mebibytes</translation>
    </message>
    <message>
        <source>Gibibytes</source>
        <translation>Gibibytes</translation>
    </message>
    <message>
        <source>Tebibytes</source>
        <translation>Tebibytes</translation>
    </message>
    <message>
        <source>Pebibytes</source>
        <translation>Pebibytes</translation>
    </message>
    <message>
        <source>Kilobits</source>
        <translation>Kilobits</translation>
    </message>
    <message>
        <source>Megabits</source>
        <translation>Megabits</translation>
    </message>
    <message>
        <source>Gigabits</source>
        <translation>Gigabits</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>Grados</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Radianes</translation>
    </message>
    <message>
        <source>Gradians</source>
        <translation>Gradianes</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>Vueltas</translation>
    </message>
    <message>
        <source>Arcminutes</source>
        <translation>Minutos de arco</translation>
    </message>
    <message>
        <source>Arcseconds</source>
        <translation>Segundos de arco</translation>
    </message>
    <message>
        <source>Hertz</source>
        <translation>Hercios</translation>
    </message>
    <message>
        <source>Kilohertz</source>
        <translation>Kilohercios</translation>
    </message>
    <message>
        <source>Megahertz</source>
        <translation>Megahercios</translation>
    </message>
    <message>
        <source>Gigahertz</source>
        <translation>Gigahercios</translation>
    </message>
    <message>
        <source>Revolutions/minute</source>
        <translation>Revoluciones/minuto</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>TIEMPO</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Presión</translation>
    </message>
    <message>
        <source>PRESSURE</source>
        <translation>PRESIÓN</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energía</translation>
    </message>
    <message>
        <source>ENERGY</source>
        <translation>ENERGÍA</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potencia</translation>
    </message>
    <message>
        <source>POWER</source>
        <translation>POTENCIA</translation>
    </message>
    <message>
        <source>Fuel economy</source>
        <translation>Consumo</translation>
    </message>
    <message>
        <source>FUEL ECONOMY</source>
        <translation>CONSUMO</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Datos</translation>
    </message>
    <message>
        <source>DATA</source>
        <translation>DATOS</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>ANGLE</source>
        <translation>ÁNGULO</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>FREQUENCY</source>
        <translation>FRECUENCIA</translation>
    </message>
</context>
<context>
    <name>update_prompt</name>
    <message>
        <source>Update</source>
        <translation>Actualización</translation>
    </message>
    <message>
        <source>Velmora cannot write %1, so it cannot check for a new version now:
%2</source>
        <translation>Velmora no puede escribir %1, así que ahora no puede buscar una versión nueva:
%2</translation>
    </message>
    <message>
        <source>A new version of the program is currently available.
Do you want to download it?
</source>
        <translation>Hay una nueva versión del programa disponible.
¿Quiere descargarla?
</translation>
    </message>
    <message>
        <source>Velmora cannot write %1, so the new version was not downloaded:
%2</source>
        <translation>Velmora no puede escribir %1, así que la versión nueva no se ha descargado:
%2</translation>
    </message>
    <message>
        <source>The new version could not be downloaded. Nothing was installed.</source>
        <translation>No se ha podido descargar la nueva versión. No se ha instalado nada.</translation>
    </message>
    <message>
        <source>The signature of the new version could not be downloaded, so it was not started. Nothing was installed.</source>
        <translation>No se pudo descargar la firma de la nueva versión, por lo que no se inició. No se instaló nada.</translation>
    </message>
    <message>
        <source>The downloaded update is not signed by its maker and was not started.</source>
        <translation>La actualización descargada no está firmada por su autor y no se ha iniciado.</translation>
    </message>
    <message>
        <source>The signed description is for another file, so the download was not started; it was deleted.</source>
        <translation>La descripción firmada es de otro archivo, por lo que la descarga no se inició; se ha eliminado.</translation>
    </message>
    <message>
        <source>The downloaded file does not match its signed description; it was deleted.</source>
        <translation>El archivo descargado no coincide con su descripción firmada; se ha borrado.</translation>
    </message>
    <message>
        <source>The downloaded setup program is not newer than this version of the program (%1) and was not started.</source>
        <translation>El programa de instalación descargado no es más reciente que esta versión del programa (%1) y no se ha iniciado.</translation>
    </message>
    <message>
        <source>The setup program %1 could not be started. Nothing was installed.</source>
        <translation>No se ha podido iniciar el programa de instalación %1. No se ha instalado nada.</translation>
    </message>
    <message>
        <source>The signed description gives the version &quot;%1&quot;, which is no plain version number such as 1.2, so the download was not started; it was deleted.</source>
        <translation>La descripción firmada da la versión «%1», que no es un número de versión sencillo como 1.2, así que la descarga no se ha iniciado y se ha borrado.</translation>
    </message>
    <message>
        <source>Velmora could not check the signature of the new version, because its signature library (libsodium) could not start on this computer. The download was not started; this is a fault of the installation, not of the download.</source>
        <translation>Velmora no pudo comprobar la firma de la nueva versión porque su biblioteca de firmas (libsodium) no pudo iniciarse en este equipo. La descarga no se inició; es un fallo de la instalación, no de la descarga.</translation>
    </message>
</context>
<context>
    <name>velmora</name>
    <message>
        <source>Velmora</source>
        <translation>Velmora</translation>
    </message>
    <message>
        <source>By %1, %2</source>
        <translation>De %1, %2</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Display information about the program.</source>
        <translation>Mostrar información sobre el programa.</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Precisión</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Display help.</source>
        <translation>Mostrar la ayuda.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Change the options, the visible units and find a unit.</source>
        <translation>Cambiar las opciones y las unidades visibles, buscar una unidad.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Leave the program.</source>
        <translation>Salir del programa.</translation>
    </message>
    <message>
        <source>Type in a number.</source>
        <translation>Escriba un número.</translation>
    </message>
    <message>
        <source>Copy the value beside this button.</source>
        <translation>Copiar el valor junto a este botón.</translation>
    </message>
    <message>
        <source>Clear the display (Ctrl+Z brings it back).</source>
        <translation>Borrar el registro (Ctrl+Z lo recupera).</translation>
    </message>
    <message>
        <source>Type the name of the unit here or choose it from the list.</source>
        <translation>Escriba aquí el nombre de la unidad o elíjala de la lista.</translation>
    </message>
    <message>
        <source>%1, English value</source>
        <translation>%1, valor anglosajón</translation>
    </message>
    <message>
        <source>%1, metric value</source>
        <translation>%1, valor métrico</translation>
    </message>
    <message>
        <source>%1, English unit</source>
        <translation>%1, unidad anglosajona</translation>
    </message>
    <message>
        <source>%1, metric unit</source>
        <translation>%1, unidad métrica</translation>
    </message>
    <message>
        <source>Copy the %1 English value</source>
        <translation>Copiar el valor anglosajón (%1)</translation>
    </message>
    <message>
        <source>Copy the %1 metric value</source>
        <translation>Copiar el valor métrico (%1)</translation>
    </message>
    <message>
        <source>Conversions</source>
        <translation>Conversiones</translation>
    </message>
    <message>
        <source>Clear the display</source>
        <translation>Borrar el registro</translation>
    </message>
    <message>
        <source>Velmora cannot keep its settings:
%1

The options you choose now are lost when Velmora closes.</source>
        <translation>Velmora no puede guardar sus ajustes:
%1

Las opciones que elija ahora se perderán al cerrar Velmora.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>It looks like this is the first time you are starting this program. You are strongly encouraged to view a short tutorial. Do you want to do it now?</source>
        <translation>Parece que es la primera vez que inicia este programa. Le recomendamos encarecidamente ver un breve tutorial. ¿Quiere verlo ahora?</translation>
    </message>
    <message>
        <source>About Velmora</source>
        <translation>Acerca de Velmora</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Velmora %4&lt;/h2&gt;&lt;p&gt;Copyright &amp;copy; %1&lt;/p&gt;&lt;p&gt;Velmora is a unit converter designed specially for non-technical users.  For more free programs like this visit %2&lt;p&gt;If you want to report any bugs or suggest
improvements, please contact me at %3</source>
        <translation>&lt;h2&gt;Velmora %4&lt;/h2&gt;&lt;p&gt;Copyright &amp;copy; %1&lt;/p&gt;&lt;p&gt;Velmora es un conversor de unidades pensado especialmente para personas sin conocimientos técnicos. Encontrará más programas gratuitos como este en %2&lt;p&gt;Si quiere informar de errores o proponer
mejoras, escríbame a %3</translation>
    </message>
    <message>
        <source>Velmora reads numbers, fractions like 3/4, mixed numbers like 1 1/2, feet and inches like 5&apos;6&quot; and sums like 2+3.</source>
        <translation>Velmora lee números, fracciones como 3/4, números mixtos como 1 1/2, pies y pulgadas como 5&apos;6&quot; y sumas como 2+3.</translation>
    </message>
    <message>
        <source>Visible Units</source>
        <translation>Unidades visibles</translation>
    </message>
    <message>
        <source>%1 is hidden in the unit lists. Show it again?</source>
        <translation>%1 está oculto en las listas de unidades. ¿Mostrarlo de nuevo?</translation>
    </message>
    <message>
        <source>Write %1 or %2</source>
        <translation>Escriba %1 o %2</translation>
    </message>
    <message>
        <source>This text is too long: Velmora reads up to %1 characters.</source>
        <translation>Este texto es demasiado largo: Velmora lee hasta %1 caracteres.</translation>
    </message>
    <message>
        <source>%1 is hidden in the unit lists. Settings, Visible Units shows it again.</source>
        <translation>%1 está oculto en las listas de unidades. Ajustes, Unidades visibles lo muestra de nuevo.</translation>
    </message>
    <message>
        <source>&amp;All units</source>
        <translation>&amp;Todas las unidades</translation>
    </message>
    <message>
        <source>Show the value last typed in every unit of its panel (Ctrl+L).</source>
        <translation>Mostrar el último valor escrito en cada unidad de su panel (Ctrl+L).</translation>
    </message>
    <message>
        <source>%1: type a value to see it in every unit.</source>
        <translation>%1: escriba un valor para verlo en cada unidad.</translation>
    </message>
    <message>
        <source>%1: %2 %3 in every unit</source>
        <translation>%1: %2 %3 en cada unidad</translation>
    </message>
    <message>
        <source>%1: %2 in every unit</source>
        <translation>%1: %2 en cada unidad</translation>
    </message>
    <message>
        <source>Not a value: %1</source>
        <translation>No es un valor: %1</translation>
    </message>
    <message>
        <source>Convert &amp;text</source>
        <translation>Convertir &amp;texto</translation>
    </message>
    <message>
        <source>Convert every quantity in a text you type or paste, such as a recipe (Ctrl+T).</source>
        <translation>Convertir cada cantidad de un texto escrito o pegado, como una receta (Ctrl+T).</translation>
    </message>
    <message>
        <source>Velmora reads numbers, fractions like 3/4, mixed numbers like 1 1/2 and sums like 2+3; feet and inches like 5&apos;6&quot; in the Distance panel.</source>
        <translation>Velmora lee números, fracciones como 3/4, números mixtos como 1 1/2 y sumas como 2+3; pies y pulgadas como 5&apos;6&quot; en el panel Distancia.</translation>
    </message>
    <message>
        <source>This number is too large for Velmora to hold.</source>
        <translation>Este número es demasiado grande para Velmora.</translation>
    </message>
    <message>
        <source>This number is too small for Velmora to hold; write 0 for nothing.</source>
        <translation>Este número es demasiado pequeño para Velmora; escriba 0 para nada.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Velmora knows no unit &quot;%1&quot; here: choose one from the list, or type its name or symbol.</source>
        <translation>Velmora no conoce aquí ninguna unidad «%1»: elija una de la lista o escriba su nombre o su símbolo.</translation>
    </message>
    <message>
        <source>Escape brings back %1.</source>
        <translation>Esc recupera %1.</translation>
    </message>
</context>
<context>
    <name>visible_units</name>
    <message>
        <source>Visible Units</source>
        <translation>Unidades visibles</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Superficie</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Enable two way conversion</source>
        <translation>Convertir también dentro de un mismo sistema</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;left&quot;&gt;(Use this feature if you, for example, want to convert from miles to feet, or from kilometers to meters.)&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;left&quot;&gt;(Use esta función si, por ejemplo, quiere convertir millas en pies o kilómetros en metros.)&lt;/p&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
</TS>
