<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>all_units_model</name>
    <message>
        <source>The unit the value was typed in</source>
        <translation>L’unité dans laquelle la valeur a été saisie</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>%1: the unit the value was typed in</source>
        <translation>%1&#xa0;: l’unité dans laquelle la valeur a été saisie</translation>
    </message>
    <message>
        <source>%1, typed in</source>
        <translation>%1, saisi</translation>
    </message>
</context>
<context>
    <name>all_units_window</name>
    <message>
        <source>All units</source>
        <translation>Toutes les unités</translation>
    </message>
    <message>
        <source>The value in every unit</source>
        <translation>La valeur dans chaque unité</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Ask: 3 bar, 1 h in min, 30 mpg in L/100 km</source>
        <translation>Demander&#xa0;: 3 bar, 1 h en min, 30 mpg en L/100 km</translation>
    </message>
    <message>
        <source>Ask in a phrase</source>
        <translation>Demander en une phrase</translation>
    </message>
    <message>
        <source>%1: %2 %3</source>
        <translation>%1&#xa0;: %2 %3</translation>
    </message>
</context>
<context>
    <name>convert_text_window</name>
    <message>
        <source>Convert text</source>
        <translation>Convertir un texte</translation>
    </message>
    <message>
        <source>&amp;Text (type or paste it here):</source>
        <translation>&amp;Texte (tapez-le ou collez-le ici)&#xa0;:</translation>
    </message>
    <message>
        <source>Text to convert</source>
        <translation>Texte à convertir</translation>
    </message>
    <message>
        <source>C&amp;onverted into the other system:</source>
        <translation>C&amp;onverti dans l’autre système&#xa0;:</translation>
    </message>
    <message>
        <source>Converted text</source>
        <translation>Texte converti</translation>
    </message>
    <message>
        <source>The text with each quantity&apos;s conversion added after it, in brackets.</source>
        <translation>Le texte, avec après chaque quantité sa conversion entre parenthèses.</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Copy the converted text.</source>
        <translation>Copier le texte converti.</translation>
    </message>
    <message>
        <source>Type or paste a text with quantities: 2 cups, 350 °F, 5 km.</source>
        <translation>Tapez ou collez un texte avec des quantités&#xa0;: 250 g, 180 °C, 5 km.</translation>
    </message>
    <message numerus="yes">
        <source>%n quantities converted.</source>
        <translation>
            <numerusform>%n quantité convertie.</numerusform>
            <numerusform>%n quantités converties.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>custom_units</name>
    <message>
        <source>Custom Units</source>
        <translation>Unités personnalisées</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>1 new unit =</source>
        <translation>1 nouvelle unité =</translation>
    </message>
    <message>
        <source>Name of the unit:</source>
        <translation>Nom de l’unité&#xa0;:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Your units</source>
        <translation>Vos unités</translation>
    </message>
    <message>
        <source>The units you added here; choose one to delete it.</source>
        <translation>Les unités que vous avez ajoutées ici&#xa0;; choisissez-en une pour la supprimer.</translation>
    </message>
    <message>
        <source>Temperature scales differ by more than a factor, so a new temperature unit cannot be described here. Nothing was added.</source>
        <translation>Les échelles de température diffèrent par plus qu’un simple facteur&#xa0;: une nouvelle unité de température ne peut donc pas être décrite ici. Rien n’a été ajouté.</translation>
    </message>
    <message>
        <source>Please type a name for the new unit.</source>
        <translation>Veuillez saisir un nom pour la nouvelle unité.</translation>
    </message>
    <message>
        <source>There is already a unit called &quot;%1&quot; in this panel. Please choose another name.</source>
        <translation>Ce panneau contient déjà une unité appelée «&#xa0;%1&#xa0;». Veuillez choisir un autre nom.</translation>
    </message>
    <message>
        <source>A unit name cannot contain the digit 9. Please choose another name.</source>
        <translation>Le nom d’une unité ne peut pas contenir le chiffre 9. Veuillez choisir un autre nom.</translation>
    </message>
    <message>
        <source>Please choose the unit that the new unit is measured in.</source>
        <translation>Veuillez choisir l’unité dans laquelle la nouvelle unité est mesurée.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was added to the %2 lists.</source>
        <translation>«&#xa0;%1&#xa0;» a été ajoutée aux listes «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>There is no custom unit called &quot;%1&quot; in this panel.</source>
        <translation>Ce panneau ne contient aucune unité personnalisée appelée «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was deleted from the %2 lists.</source>
        <translation>«&#xa0;%1&#xa0;» a été supprimée des listes «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be added: the settings cannot be kept.
%2</source>
        <translation>« %1 » n’a pas pu être ajoutée : les paramètres ne peuvent pas être enregistrés.
%2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be deleted: the settings cannot be kept.
%2</source>
        <translation>« %1 » n’a pas pu être supprimée : les paramètres ne peuvent pas être enregistrés.
%2</translation>
    </message>
    <message>
        <source>Please type how many of the chosen unit make one new unit, as a number greater than 0 (for example %1).</source>
        <translation>Veuillez indiquer, par un nombre supérieur à 0, combien d’unités choisies vaut une nouvelle unité (par exemple %1).</translation>
    </message>
</context>
<context>
    <name>data_folder</name>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Le dossier %1 ne peut pas être créé.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be entered.</source>
        <translation>Le dossier %1 n’est pas accessible.</translation>
    </message>
    <message>
        <source>It is not an ordinary file (a link, a folder or a pipe), so Velmora leaves it alone.</source>
        <translation>Ce n’est pas un fichier ordinaire (un lien, un dossier ou un tube) : Velmora n’y touche pas.</translation>
    </message>
    <message>
        <source>%1 is a link, not a lock file.</source>
        <translation>%1 est un lien, pas un fichier de verrou.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a lock file.</source>
        <translation>%1 est un dossier, pas un fichier de verrou.</translation>
    </message>
    <message>
        <source>%1 is not an ordinary file, so it is no lock file.</source>
        <translation>%1 n’est pas un fichier ordinaire, ce n’est donc pas un fichier de verrou.</translation>
    </message>
</context>
<context>
    <name>display_log</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Could not open %1 for reading:
%2</source>
        <translation>Impossible d’ouvrir %1 en lecture :
%2</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>%1 is larger than the display keeps, so only its newest part is shown. The whole file will be kept as %2 before the display is saved over it.</source>
        <translation>%1 est plus grand que ce que l’affichage conserve&#xa0;: seule sa partie la plus récente est montrée. Le fichier entier sera gardé sous le nom %2 avant que l’affichage soit enregistré à sa place.</translation>
    </message>
    <message>
        <source>The %1 kept before is replaced.</source>
        <translation>Le fichier %1 conservé auparavant est remplacé.</translation>
    </message>
    <message>
        <source>Maximum Limit</source>
        <translation>Limite maximale</translation>
    </message>
    <message>
        <source>The display holds more than Velmora keeps from one run to the next. Its newest part is saved in %1, and the older lines in %2.</source>
        <translation>L’affichage contient plus que ce que Velmora conserve d’une session à l’autre. Sa partie la plus récente est enregistrée dans %1, et les lignes plus anciennes dans %2.</translation>
    </message>
    <message>
        <source>Could not write to file %1:
%2

The file keeps its earlier contents.</source>
        <translation>Impossible d’écrire dans le fichier %1&#xa0;:
%2

Le fichier garde son contenu précédent.</translation>
    </message>
    <message>
        <source>Quit without saving</source>
        <translation>Quitter sans enregistrer</translation>
    </message>
    <message>
        <source>Another Velmora is saving it and has not finished.</source>
        <translation>Un autre Velmora est en train de l’enregistrer et n’a pas fini.</translation>
    </message>
    <message>
        <source>Display saved</source>
        <translation>Affichage enregistré</translation>
    </message>
    <message>
        <source>The display is saved in %1. %2 Velmora locked the folder instead while it saved.</source>
        <translation>L’affichage est enregistré dans %1. %2 Velmora a verrouillé le dossier à la place pendant l’enregistrement.</translation>
    </message>
</context>
<context>
    <name>find_unit</name>
    <message>
        <source>Find Unit</source>
        <translation>Chercher une unité</translation>
    </message>
    <message>
        <source>Enter the name of the unit:</source>
        <translation>Saisissez le nom de l’unité&#xa0;:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>No unit matches.</source>
        <translation>Aucune unité ne correspond.</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Utiliser</translation>
    </message>
    <message>
        <source>Show this unit in its panel of the main window.</source>
        <translation>Affiche cette unité dans son panneau de la fenêtre principale.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names units of more than one kind: %2. Choose one.</source>
        <translation>«&#xa0;%1&#xa0;» désigne des unités de plusieurs sortes&#xa0;: %2. Choisissez-en une.</translation>
    </message>
</context>
<context>
    <name>krunner_runner</name>
    <message>
        <source>Copy the answer</source>
        <translation>Copier la réponse</translation>
    </message>
    <message>
        <source>Open in Velmora</source>
        <translation>Ouvrir dans Velmora</translation>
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
        <translation>Velmora garde ses fichiers dans le dossier courant.</translation>
    </message>
</context>
<context>
    <name>phrase</name>
    <message>
        <source>distance</source>
        <translation>la distance</translation>
    </message>
    <message>
        <source>area</source>
        <translation>la surface</translation>
    </message>
    <message>
        <source>mass</source>
        <translation>la masse</translation>
    </message>
    <message>
        <source>temperature</source>
        <translation>la température</translation>
    </message>
    <message>
        <source>speed</source>
        <translation>la vitesse</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>le volume</translation>
    </message>
    <message>
        <source>Velmora knows no unit &quot;%1&quot;.</source>
        <translation>Velmora ne connaît pas d’unité «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>Velmora knows no unit &quot;%1&quot;; did you mean %2?</source>
        <translation>Velmora ne connaît pas d’unité «&#xa0;%1&#xa0;»&#xa0;; vouliez-vous dire %2&#xa0;?</translation>
    </message>
    <message>
        <source>5 km in miles</source>
        <translation>5 km en miles</translation>
    </message>
    <message>
        <source>Name a unit after %1, as in %2.</source>
        <translation>Indiquez une unité après %1, comme dans %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could be %2 or %3: write the one you mean.</source>
        <translation>«&#xa0;%1&#xa0;» peut se lire %2 ou %3&#xa0;: écrivez celui que vous voulez dire.</translation>
    </message>
    <message>
        <source>Put a value before the unit, as in %1.</source>
        <translation>Indiquez une valeur avant l’unité, comme dans %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no value Velmora reads: a value is a number (2.5 or 1,000), a fraction (3/4), a mixed number (1 1/2), feet and inches (5&apos;6&quot;) or a sum (2+3).</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas une valeur que Velmora lit&#xa0;: une valeur est un nombre (2,5 ou 1&#x202f;000), une fraction (3/4), un nombre fractionnaire (1 1/2), des pieds et des pouces (5&apos;6&quot;) ou une somme (2+3).</translation>
    </message>
    <message>
        <source>%1 measure %2 and %3 %4.</source>
        <translation>Les %1 mesurent %2 et les %3 %4.</translation>
    </message>
    <message>
        <source>Velmora has no answer for %1 %2 in %3.</source>
        <translation>Velmora n’a pas de réponse pour %1 %2 en %3.</translation>
    </message>
    <message>
        <source>Ask for a conversion, as in %1.</source>
        <translation>Demandez une conversion, comme dans %1.</translation>
    </message>
    <message>
        <source>Velmora reads questions of up to %1 characters.</source>
        <translation>Velmora lit des questions de %1 caractères au plus.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large a number for Velmora to hold.</source>
        <translation>«&#xa0;%1&#xa0;» est un nombre trop grand pour Velmora.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too small a number for Velmora to hold.</source>
        <translation>«&#xa0;%1&#xa0;» est un nombre trop petit pour Velmora.</translation>
    </message>
    <message>
        <source>time</source>
        <translation>le temps</translation>
    </message>
    <message>
        <source>pressure</source>
        <translation>la pression</translation>
    </message>
    <message>
        <source>energy</source>
        <translation>l’énergie</translation>
    </message>
    <message>
        <source>power</source>
        <translation>la puissance</translation>
    </message>
    <message>
        <source>fuel economy</source>
        <translation>la consommation de carburant</translation>
    </message>
    <message>
        <source>data</source>
        <translation>la quantité de données</translation>
    </message>
    <message>
        <source>angle</source>
        <translation>l’angle</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>la fréquence</translation>
    </message>
    <message>
        <source>Velmora knows no ingredient &quot;%1&quot;.</source>
        <translation>Velmora ne connaît aucun ingrédient «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Velmora knows no ingredient &quot;%1&quot;; did you mean %2?</source>
        <translation>Velmora ne connaît aucun ingrédient «&#xa0;%1&#xa0;»&#xa0;; vouliez-vous dire %2&#xa0;?</translation>
    </message>
</context>
<context>
    <name>settings</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation>Toujours au premier plan</translation>
    </message>
    <message>
        <source>Save contents of display on exit.</source>
        <translation>Enregistrer le contenu de l’affichage en quittant.</translation>
    </message>
    <message>
        <source>Feet+Inches</source>
        <translation>Pieds+pouces</translation>
    </message>
    <message>
        <source>Inches as:</source>
        <translation>Pouces en&#xa0;:</translation>
    </message>
    <message>
        <source>decimals</source>
        <translation>décimales</translation>
    </message>
    <message>
        <source>Visible Units</source>
        <translation>Unités visibles</translation>
    </message>
    <message>
        <source>Find Unit</source>
        <translation>Chercher une unité</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Custom Units</source>
        <translation>Unités personnalisées</translation>
    </message>
</context>
<context>
    <name>settings_store</name>
    <message>
        <source>%1: %2 is a file, not a folder.</source>
        <translation>%1&#xa0;: %2 est un fichier, pas un dossier.</translation>
    </message>
    <message>
        <source>%1: the file is read-only.</source>
        <translation>%1&#xa0;: le fichier est en lecture seule.</translation>
    </message>
    <message>
        <source>%1: the file cannot be written.</source>
        <translation>%1&#xa0;: impossible d’écrire dans le fichier.</translation>
    </message>
    <message>
        <source>%1 is being changed by another program.</source>
        <translation>%1 est en cours de modification par un autre programme.</translation>
    </message>
    <message>
        <source>%1 cannot be read, so Velmora leaves it as it is:
%2</source>
        <translation>%1 ne peut pas être lu, Velmora le laisse donc tel quel :
%2</translation>
    </message>
    <message>
        <source>It holds a zero byte, so it is no text file.</source>
        <translation>Il contient un octet nul : ce n&apos;est pas un fichier texte.</translation>
    </message>
    <message>
        <source>It is not UTF-8 text.</source>
        <translation>Ce n&apos;est pas du texte UTF-8.</translation>
    </message>
    <message>
        <source>A line of it is longer than 1 MiB, more than any setting needs.</source>
        <translation>Une de ses lignes dépasse 1 Mio, plus qu’aucun réglage n’en demande.</translation>
    </message>
</context>
<context>
    <name>text conversion</name>
    <message>
        <source>tsp</source>
        <translation>c. à café</translation>
    </message>
    <message>
        <source>tbsp</source>
        <translation>c. à soupe</translation>
    </message>
    <message>
        <source>cups</source>
        <translation>tasses</translation>
    </message>
    <message>
        <source>cup</source>
        <translation>tasse</translation>
    </message>
</context>
<context>
    <name>unit lines</name>
    <message numerus="yes">
        <source>Centimeters</source>
        <translation>
            <numerusform>Centimètre</numerusform>
            <numerusform>Centimètres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Decimeters</source>
        <translation>
            <numerusform>Décimètre</numerusform>
            <numerusform>Décimètres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Feet</source>
        <translation>
            <numerusform>Pied</numerusform>
            <numerusform>Pieds</numerusform>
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
            <numerusform>Pouce</numerusform>
            <numerusform>Pouces</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Kilometers</source>
        <translation>
            <numerusform>Kilomètre</numerusform>
            <numerusform>Kilomètres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Meters</source>
        <translation>
            <numerusform>Mètre</numerusform>
            <numerusform>Mètres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Miles</source>
        <translation>
            <numerusform>Mille</numerusform>
            <numerusform>Milles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Millimeters</source>
        <translation>
            <numerusform>Millimètre</numerusform>
            <numerusform>Millimètres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Yards</source>
        <translation>
            <numerusform>Yard</numerusform>
            <numerusform>Yards</numerusform>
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
            <numerusform>Centimètre²</numerusform>
            <numerusform>Centimètres²</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Feet²</source>
        <translation>
            <numerusform>Pied²</numerusform>
            <numerusform>Pieds²</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hectares</source>
        <translation>
            <numerusform>Hectare</numerusform>
            <numerusform>Hectares</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Inches²</source>
        <translation>
            <numerusform>Pouce²</numerusform>
            <numerusform>Pouces²</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Kilometers²</source>
        <translation>
            <numerusform>Kilomètre²</numerusform>
            <numerusform>Kilomètres²</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Meters²</source>
        <translation>
            <numerusform>Mètre²</numerusform>
            <numerusform>Mètres²</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Miles²</source>
        <translation>
            <numerusform>Mille²</numerusform>
            <numerusform>Milles²</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Millimeters²</source>
        <translation>
            <numerusform>Millimètre²</numerusform>
            <numerusform>Millimètres²</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Perches²</source>
        <translation>
            <numerusform>Perch²</numerusform>
            <numerusform>Perches²</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rods²</source>
        <translation>
            <numerusform>Rod²</numerusform>
            <numerusform>Rods²</numerusform>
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
            <numerusform>Section</numerusform>
            <numerusform>Sections</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Townships (US)</source>
        <translation>
            <numerusform>Canton (É.-U.)</numerusform>
            <numerusform>Cantons (É.-U.)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Yards²</source>
        <translation>
            <numerusform>Yard²</numerusform>
            <numerusform>Yards²</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Carats</source>
        <translation>
            <numerusform>Carat</numerusform>
            <numerusform>Carats</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Grains</source>
        <translation>
            <numerusform>Grain</numerusform>
            <numerusform>Grains</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Grams</source>
        <translation>
            <numerusform>Gramme</numerusform>
            <numerusform>Grammes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Kilograms</source>
        <translation>
            <numerusform>Kilogramme</numerusform>
            <numerusform>Kilogrammes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Milligrams</source>
        <translation>
            <numerusform>Milligramme</numerusform>
            <numerusform>Milligrammes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ounces</source>
        <translation>
            <numerusform>Once</numerusform>
            <numerusform>Onces</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ounces(Troy)</source>
        <translation>
            <numerusform>Once (troy)</numerusform>
            <numerusform>Onces (troy)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pounds</source>
        <translation>
            <numerusform>Livre</numerusform>
            <numerusform>Livres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pounds(Troy)</source>
        <translation>
            <numerusform>Livre (troy)</numerusform>
            <numerusform>Livres (troy)</numerusform>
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
            <numerusform>Tonne (US)</numerusform>
            <numerusform>Tonnes (US)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tons(Metric)</source>
        <translation>
            <numerusform>Tonne</numerusform>
            <numerusform>Tonnes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tons(UK)</source>
        <translation>
            <numerusform>Tonne (UK)</numerusform>
            <numerusform>Tonnes (UK)</numerusform>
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
            <numerusform>c (lumière)</numerusform>
            <numerusform>c (lumière)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Centimeters/hour</source>
        <translation>
            <numerusform>Centimètre/heure</numerusform>
            <numerusform>Centimètres/heure</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Centimeters/min</source>
        <translation>
            <numerusform>Centimètre/min</numerusform>
            <numerusform>Centimètres/min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Centimeters/sec</source>
        <translation>
            <numerusform>Centimètre/s</numerusform>
            <numerusform>Centimètres/s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Feet/hour</source>
        <translation>
            <numerusform>Pied/heure</numerusform>
            <numerusform>Pieds/heure</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Feet/min</source>
        <translation>
            <numerusform>Pied/min</numerusform>
            <numerusform>Pieds/min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Feet/second</source>
        <translation>
            <numerusform>Pied/seconde</numerusform>
            <numerusform>Pieds/seconde</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Kilometers/hour</source>
        <translation>
            <numerusform>Kilomètre/heure</numerusform>
            <numerusform>Kilomètres/heure</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Kilometers/min</source>
        <translation>
            <numerusform>Kilomètre/min</numerusform>
            <numerusform>Kilomètres/min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Kilometers/sec</source>
        <translation>
            <numerusform>Kilomètre/s</numerusform>
            <numerusform>Kilomètres/s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Knots</source>
        <translation>
            <numerusform>Nœud</numerusform>
            <numerusform>Nœuds</numerusform>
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
            <numerusform>Mètre/heure</numerusform>
            <numerusform>Mètres/heure</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Meters/min</source>
        <translation>
            <numerusform>Mètre/min</numerusform>
            <numerusform>Mètres/min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Meters/second</source>
        <translation>
            <numerusform>Mètre/seconde</numerusform>
            <numerusform>Mètres/seconde</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Miles/hour</source>
        <translation>
            <numerusform>Mille/heure</numerusform>
            <numerusform>Milles/heure</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Miles/min</source>
        <translation>
            <numerusform>Mille/min</numerusform>
            <numerusform>Milles/min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Miles/sec</source>
        <translation>
            <numerusform>Mille/s</numerusform>
            <numerusform>Milles/s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Barrels</source>
        <translation>
            <numerusform>Baril</numerusform>
            <numerusform>Barils</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Barrels(oil)</source>
        <translation>
            <numerusform>Baril (pétrole)</numerusform>
            <numerusform>Barils (pétrole)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Barrels(UK)</source>
        <translation>
            <numerusform>Baril (UK)</numerusform>
            <numerusform>Barils (UK)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Centimeters³</source>
        <translation>
            <numerusform>Centimètre³</numerusform>
            <numerusform>Centimètres³</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cups</source>
        <translation>
            <numerusform>Tasse</numerusform>
            <numerusform>Tasses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Feet³</source>
        <translation>
            <numerusform>Pied³</numerusform>
            <numerusform>Pieds³</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Gallons</source>
        <translation>
            <numerusform>Gallon</numerusform>
            <numerusform>Gallons</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Gallons(UK)</source>
        <translation>
            <numerusform>Gallon (UK)</numerusform>
            <numerusform>Gallons (UK)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Inches³</source>
        <translation>
            <numerusform>Pouce³</numerusform>
            <numerusform>Pouces³</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Liters</source>
        <translation>
            <numerusform>Litre</numerusform>
            <numerusform>Litres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Meter³</source>
        <translation>
            <numerusform>Mètre³</numerusform>
            <numerusform>Mètres³</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Milliliters</source>
        <translation>
            <numerusform>Millilitre</numerusform>
            <numerusform>Millilitres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ounces(UK)</source>
        <translation>
            <numerusform>Once (UK)</numerusform>
            <numerusform>Onces (UK)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pints</source>
        <translation>
            <numerusform>Pinte</numerusform>
            <numerusform>Pintes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Quarts</source>
        <translation>
            <numerusform>Quart</numerusform>
            <numerusform>Quarts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Steres</source>
        <translation>
            <numerusform>Stère</numerusform>
            <numerusform>Stères</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tablespoons</source>
        <translation>
            <numerusform>Cuillère à soupe</numerusform>
            <numerusform>Cuillères à soupe</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Teaspoons</source>
        <translation>
            <numerusform>Cuillère à café</numerusform>
            <numerusform>Cuillères à café</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Yard³</source>
        <translation>
            <numerusform>Yard³</numerusform>
            <numerusform>Yards³</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Angstroms</source>
        <translation>
            <numerusform>Ångström</numerusform>
            <numerusform>Ångströms</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ounces</source>
        <comment>fluid ounces (volume)</comment>
        <translation>
            <numerusform>Once liquide</numerusform>
            <numerusform>Onces liquides</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ounces(UK)</source>
        <comment>fluid ounces (volume)</comment>
        <translation>
            <numerusform>Once liquide (UK)</numerusform>
            <numerusform>Onces liquides (UK)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Centiliters</source>
        <translation>
            <numerusform>Centilitre</numerusform>
            <numerusform>Centilitres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Deciliters</source>
        <translation>
            <numerusform>Décilitre</numerusform>
            <numerusform>Décilitres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Seconds</source>
        <translation>
            <numerusform>Seconde</numerusform>
            <numerusform>Secondes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Milliseconds</source>
        <translation>
            <numerusform>Milliseconde</numerusform>
            <numerusform>Millisecondes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Minutes</source>
        <translation>
            <numerusform>Minute</numerusform>
            <numerusform>Minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hours</source>
        <translation>
            <numerusform>Heure</numerusform>
            <numerusform>Heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Days</source>
        <translation>
            <numerusform>Jour</numerusform>
            <numerusform>Jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Weeks</source>
        <translation>
            <numerusform>Semaine</numerusform>
            <numerusform>Semaines</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Months</source>
        <translation>
            <numerusform>Mois</numerusform>
            <numerusform>Mois</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Years</source>
        <translation>
            <numerusform>Année</numerusform>
            <numerusform>Années</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pascals</source>
        <translation>
            <numerusform>Pascal</numerusform>
            <numerusform>Pascals</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hectopascals</source>
        <translation>
            <numerusform>Hectopascal</numerusform>
            <numerusform>Hectopascals</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Kilopascals</source>
        <translation>
            <numerusform>Kilopascal</numerusform>
            <numerusform>Kilopascals</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Megapascals</source>
        <translation>
            <numerusform>Mégapascal</numerusform>
            <numerusform>Mégapascals</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bars</source>
        <translation>
            <numerusform>Bar</numerusform>
            <numerusform>Bars</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Millibars</source>
        <translation>
            <numerusform>Millibar</numerusform>
            <numerusform>Millibars</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pounds/inch²</source>
        <translation>
            <numerusform>Livre/pouce²</numerusform>
            <numerusform>Livres/pouce²</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Atmospheres</source>
        <translation>
            <numerusform>Atmosphère</numerusform>
            <numerusform>Atmosphères</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Millimeters of mercury</source>
        <translation>
            <numerusform>Millimètre de mercure</numerusform>
            <numerusform>Millimètres de mercure</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Inches of mercury</source>
        <translation>
            <numerusform>Pouce de mercure</numerusform>
            <numerusform>Pouces de mercure</numerusform>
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
            <numerusform>Joule</numerusform>
            <numerusform>Joules</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Kilojoules</source>
        <translation>
            <numerusform>Kilojoule</numerusform>
            <numerusform>Kilojoules</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Megajoules</source>
        <translation>
            <numerusform>Mégajoule</numerusform>
            <numerusform>Mégajoules</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Calories</source>
        <translation>
            <numerusform>Calorie</numerusform>
            <numerusform>Calories</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Kilocalories</source>
        <translation>
            <numerusform>Kilocalorie</numerusform>
            <numerusform>Kilocalories</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Watt-hours</source>
        <translation>
            <numerusform>Wattheure</numerusform>
            <numerusform>Wattheures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Kilowatt-hours</source>
        <translation>
            <numerusform>Kilowattheure</numerusform>
            <numerusform>Kilowattheures</numerusform>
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
            <numerusform>Watt</numerusform>
            <numerusform>Watts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Kilowatts</source>
        <translation>
            <numerusform>Kilowatt</numerusform>
            <numerusform>Kilowatts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Megawatts</source>
        <translation>
            <numerusform>Mégawatt</numerusform>
            <numerusform>Mégawatts</numerusform>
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
            <numerusform>Cheval-vapeur</numerusform>
            <numerusform>Chevaux-vapeur</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>BTU/hour</source>
        <translation>
            <numerusform>BTU/heure</numerusform>
            <numerusform>BTU/heure</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Liters/100 km</source>
        <translation>
            <numerusform>Litre/100 km</numerusform>
            <numerusform>Litres/100 km</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Kilometers/liter</source>
        <translation>
            <numerusform>Kilomètre/litre</numerusform>
            <numerusform>Kilomètres/litre</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Miles/gallon</source>
        <translation>
            <numerusform>Mille/gallon</numerusform>
            <numerusform>Milles/gallon</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Miles/gallon (UK)</source>
        <translation>
            <numerusform>Mille/gallon (UK)</numerusform>
            <numerusform>Milles/gallon (UK)</numerusform>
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
            <numerusform>Octet</numerusform>
            <numerusform>Octets</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Kilobytes</source>
        <translation>
            <numerusform>Kilooctet</numerusform>
            <numerusform>Kilooctets</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Megabytes</source>
        <translation>
            <numerusform>Mégaoctet</numerusform>
            <numerusform>Mégaoctets</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Gigabytes</source>
        <translation>
            <numerusform>Gigaoctet</numerusform>
            <numerusform>Gigaoctets</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Terabytes</source>
        <translation>
            <numerusform>Téraoctet</numerusform>
            <numerusform>Téraoctets</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Petabytes</source>
        <translation>
            <numerusform>Pétaoctet</numerusform>
            <numerusform>Pétaoctets</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Kibibytes</source>
        <translation>
            <numerusform>Kibioctet</numerusform>
            <numerusform>Kibioctets</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Mebibytes</source>
        <translation>
            <numerusform>Mebioctet</numerusform>
            <numerusform>Mebioctets</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Gibibytes</source>
        <translation>
            <numerusform>Gibioctet</numerusform>
            <numerusform>Gibioctets</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tebibytes</source>
        <translation>
            <numerusform>Tebioctet</numerusform>
            <numerusform>Tebioctets</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pebibytes</source>
        <translation>
            <numerusform>Pebioctet</numerusform>
            <numerusform>Pebioctets</numerusform>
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
            <numerusform>Mégabit</numerusform>
            <numerusform>Mégabits</numerusform>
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
            <numerusform>Degré</numerusform>
            <numerusform>Degrés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Radians</source>
        <translation>
            <numerusform>Radian</numerusform>
            <numerusform>Radians</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Gradians</source>
        <translation>
            <numerusform>Grade</numerusform>
            <numerusform>Grades</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Turns</source>
        <translation>
            <numerusform>Tour</numerusform>
            <numerusform>Tours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Arcminutes</source>
        <translation>
            <numerusform>Minute d&apos;arc</numerusform>
            <numerusform>Minutes d&apos;arc</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Arcseconds</source>
        <translation>
            <numerusform>Seconde d&apos;arc</numerusform>
            <numerusform>Secondes d&apos;arc</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hertz</source>
        <translation>
            <numerusform>Hertz</numerusform>
            <numerusform>Hertz</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Kilohertz</source>
        <translation>
            <numerusform>Kilohertz</numerusform>
            <numerusform>Kilohertz</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Megahertz</source>
        <translation>
            <numerusform>Mégahertz</numerusform>
            <numerusform>Mégahertz</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Gigahertz</source>
        <translation>
            <numerusform>Gigahertz</numerusform>
            <numerusform>Gigahertz</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Revolutions/minute</source>
        <translation>
            <numerusform>Tour/minute</numerusform>
            <numerusform>Tours/minute</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>unit_box</name>
    <message>
        <source>%1: list</source>
        <translation>%1&#xa0;: liste</translation>
    </message>
</context>
<context>
    <name>unit_lists</name>
    <message>
        <source>no unit</source>
        <translation>aucune unité</translation>
    </message>
</context>
<context>
    <name>units</name>
    <message>
        <source>Centimeters</source>
        <translation>Centimètres</translation>
    </message>
    <message>
        <source>Decimeters</source>
        <translation>Décimètres</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Pieds</translation>
    </message>
    <message>
        <source>Furlongs</source>
        <translation>Furlongs</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Pouces</translation>
    </message>
    <message>
        <source>Kilometers</source>
        <translation>Kilomètres</translation>
    </message>
    <message>
        <source>Meters</source>
        <translation>Mètres</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Milles</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>Millimètres</translation>
    </message>
    <message>
        <source>Yards</source>
        <translation>Yards</translation>
    </message>
    <message>
        <source>Acres</source>
        <translation>Acres</translation>
    </message>
    <message>
        <source>Centimeters²</source>
        <translation>Centimètres²</translation>
    </message>
    <message>
        <source>Feet²</source>
        <translation>Pieds²</translation>
    </message>
    <message>
        <source>Hectares</source>
        <translation>Hectares</translation>
    </message>
    <message>
        <source>Inches²</source>
        <translation>Pouces²</translation>
    </message>
    <message>
        <source>Kilometers²</source>
        <translation>Kilomètres²</translation>
    </message>
    <message>
        <source>Meters²</source>
        <translation>Mètres²</translation>
    </message>
    <message>
        <source>Miles²</source>
        <translation>Milles²</translation>
    </message>
    <message>
        <source>Millimeters²</source>
        <translation>Millimètres²</translation>
    </message>
    <message>
        <source>Perches²</source>
        <translation>Perches²</translation>
    </message>
    <message>
        <source>Rods²</source>
        <translation>Rods²</translation>
    </message>
    <message>
        <source>Roods</source>
        <translation>Roods</translation>
    </message>
    <message>
        <source>Sections</source>
        <translation>Sections</translation>
    </message>
    <message>
        <source>Townships (US)</source>
        <translation>Cantons (É.-U.)</translation>
    </message>
    <message>
        <source>Yards²</source>
        <translation>Yards²</translation>
    </message>
    <message>
        <source>Carats</source>
        <translation>Carats</translation>
    </message>
    <message>
        <source>Grains</source>
        <translation>Grains</translation>
    </message>
    <message>
        <source>Grams</source>
        <translation>Grammes</translation>
    </message>
    <message>
        <source>Kilograms</source>
        <translation>Kilogrammes</translation>
    </message>
    <message>
        <source>Milligrams</source>
        <translation>Milligrammes</translation>
    </message>
    <message>
        <source>Ounces</source>
        <translation>Onces</translation>
    </message>
    <message>
        <source>Ounces(Troy)</source>
        <translation>Onces (troy)</translation>
    </message>
    <message>
        <source>Pounds</source>
        <translation>Livres</translation>
    </message>
    <message>
        <source>Pounds(Troy)</source>
        <translation>Livres (troy)</translation>
    </message>
    <message>
        <source>Stones</source>
        <translation>Stones</translation>
    </message>
    <message>
        <source>Tons</source>
        <translation>Tonnes (US)</translation>
    </message>
    <message>
        <source>Tons(Metric)</source>
        <translation>Tonnes</translation>
    </message>
    <message>
        <source>Tons(UK)</source>
        <translation>Tonnes (UK)</translation>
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
        <translation>c (lumière)</translation>
    </message>
    <message>
        <source>Centimeters/hour</source>
        <translation>Centimètres/heure</translation>
    </message>
    <message>
        <source>Centimeters/min</source>
        <translation>Centimètres/min</translation>
    </message>
    <message>
        <source>Centimeters/sec</source>
        <translation>Centimètres/s</translation>
    </message>
    <message>
        <source>Feet/hour</source>
        <translation>Pieds/heure</translation>
    </message>
    <message>
        <source>Feet/min</source>
        <translation>Pieds/min</translation>
    </message>
    <message>
        <source>Feet/sec</source>
        <translation>Pieds/s</translation>
    </message>
    <message>
        <source>Kilometers/hour</source>
        <translation>Kilomètres/heure</translation>
    </message>
    <message>
        <source>Kilometers/min</source>
        <translation>Kilomètres/min</translation>
    </message>
    <message>
        <source>Kilometers/sec</source>
        <translation>Kilomètres/s</translation>
    </message>
    <message>
        <source>Knots</source>
        <translation>Nœuds</translation>
    </message>
    <message>
        <source>Mach</source>
        <translation>Mach</translation>
    </message>
    <message>
        <source>Meters/hour</source>
        <translation>Mètres/heure</translation>
    </message>
    <message>
        <source>Meters/min</source>
        <translation>Mètres/min</translation>
    </message>
    <message>
        <source>Meters/sec</source>
        <translation>Mètres/s</translation>
    </message>
    <message>
        <source>Miles/hour</source>
        <translation>Milles/heure</translation>
    </message>
    <message>
        <source>Miles/min</source>
        <translation>Milles/min</translation>
    </message>
    <message>
        <source>Miles/sec</source>
        <translation>Milles/s</translation>
    </message>
    <message>
        <source>Barrels</source>
        <translation>Barils</translation>
    </message>
    <message>
        <source>Barrels(oil)</source>
        <translation>Barils (pétrole)</translation>
    </message>
    <message>
        <source>Barrels(UK)</source>
        <translation>Barils (UK)</translation>
    </message>
    <message>
        <source>Centimeters³</source>
        <translation>Centimètres³</translation>
    </message>
    <message>
        <source>Cups</source>
        <translation>Tasses</translation>
    </message>
    <message>
        <source>Feet³</source>
        <translation>Pieds³</translation>
    </message>
    <message>
        <source>Gallons</source>
        <translation>Gallons</translation>
    </message>
    <message>
        <source>Gallons(UK)</source>
        <translation>Gallons (UK)</translation>
    </message>
    <message>
        <source>Inches³</source>
        <translation>Pouces³</translation>
    </message>
    <message>
        <source>Liters</source>
        <translation>Litres</translation>
    </message>
    <message>
        <source>Meter³</source>
        <translation>Mètres³</translation>
    </message>
    <message>
        <source>Milliliters</source>
        <translation>Millilitres</translation>
    </message>
    <message>
        <source>Ounces(UK)</source>
        <translation>Onces (UK)</translation>
    </message>
    <message>
        <source>Pints</source>
        <translation>Pintes</translation>
    </message>
    <message>
        <source>Quarts</source>
        <translation>Quarts</translation>
    </message>
    <message>
        <source>Steres</source>
        <translation>Stères</translation>
    </message>
    <message>
        <source>Tablespoons</source>
        <translation>Cuillères à soupe</translation>
    </message>
    <message>
        <source>Teaspoons</source>
        <translation>Cuillères à café</translation>
    </message>
    <message>
        <source>Yard³</source>
        <translation>Yards³</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Surface</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Poids</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Angstroms</source>
        <translation>Ångströms</translation>
    </message>
    <message>
        <source>Ounces</source>
        <comment>fluid ounces (volume)</comment>
        <translation>Onces liquides</translation>
    </message>
    <message>
        <source>Ounces(UK)</source>
        <comment>fluid ounces (volume)</comment>
        <translation>Onces liquides (UK)</translation>
    </message>
    <message>
        <source>DISTANCE</source>
        <translation>DISTANCE</translation>
    </message>
    <message>
        <source>AREA</source>
        <translation>SURFACE</translation>
    </message>
    <message>
        <source>MASS</source>
        <translation>POIDS</translation>
    </message>
    <message>
        <source>TEMPERATURE</source>
        <translation>TEMPÉRATURE</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>VITESSE</translation>
    </message>
    <message>
        <source>VOLUME</source>
        <translation>VOLUME</translation>
    </message>
    <message>
        <source>Centiliters</source>
        <translation>Centilitres</translation>
    </message>
    <message>
        <source>Deciliters</source>
        <translation>Décilitres</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondes</translation>
    </message>
    <message>
        <source>Milliseconds</source>
        <translation>Millisecondes</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Heures</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Jours</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>Semaines</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Années</translation>
    </message>
    <message>
        <source>Pascals</source>
        <translation>Pascals</translation>
    </message>
    <message>
        <source>Hectopascals</source>
        <translation>Hectopascals</translation>
    </message>
    <message>
        <source>Kilopascals</source>
        <translation>Kilopascals</translation>
    </message>
    <message>
        <source>Megapascals</source>
        <translation>Mégapascals</translation>
    </message>
    <message>
        <source>Bars</source>
        <translation>Bars</translation>
    </message>
    <message>
        <source>Millibars</source>
        <translation>Millibars</translation>
    </message>
    <message>
        <source>Pounds/inch²</source>
        <translation>Livres/pouce²</translation>
    </message>
    <message>
        <source>Atmospheres</source>
        <translation>Atmosphères</translation>
    </message>
    <message>
        <source>Millimeters of mercury</source>
        <translation>Millimètres de mercure</translation>
    </message>
    <message>
        <source>Inches of mercury</source>
        <translation>Pouces de mercure</translation>
    </message>
    <message>
        <source>Torr</source>
        <translation>Torrs</translation>
    </message>
    <message>
        <source>Joules</source>
        <translation>Joules</translation>
    </message>
    <message>
        <source>Kilojoules</source>
        <translation>Kilojoules</translation>
    </message>
    <message>
        <source>Megajoules</source>
        <translation>Mégajoules</translation>
    </message>
    <message>
        <source>Calories</source>
        <translation>Calories</translation>
    </message>
    <message>
        <source>Kilocalories</source>
        <translation>Kilocalories</translation>
    </message>
    <message>
        <source>Watt-hours</source>
        <translation>Wattheures</translation>
    </message>
    <message>
        <source>Kilowatt-hours</source>
        <translation>Kilowattheures</translation>
    </message>
    <message>
        <source>BTU</source>
        <translation>BTU</translation>
    </message>
    <message>
        <source>Watts</source>
        <translation>Watts</translation>
    </message>
    <message>
        <source>Kilowatts</source>
        <translation>Kilowatts</translation>
    </message>
    <message>
        <source>Megawatts</source>
        <translation>Mégawatts</translation>
    </message>
    <message>
        <source>Horsepower</source>
        <translation>Horsepower</translation>
    </message>
    <message>
        <source>Metric horsepower</source>
        <translation>Chevaux-vapeur</translation>
    </message>
    <message>
        <source>BTU/hour</source>
        <translation>BTU/heure</translation>
    </message>
    <message>
        <source>Liters/100 km</source>
        <translation>Litres/100 km</translation>
    </message>
    <message>
        <source>Kilometers/liter</source>
        <translation>Kilomètres/litre</translation>
    </message>
    <message>
        <source>Miles/gallon</source>
        <translation>Milles/gallon</translation>
    </message>
    <message>
        <source>Miles/gallon (UK)</source>
        <translation>Milles/gallon (UK)</translation>
    </message>
    <message>
        <source>Bits</source>
        <translation>Bits</translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation>Octets</translation>
    </message>
    <message>
        <source>Kilobytes</source>
        <translation>Kilooctets</translation>
    </message>
    <message>
        <source>Megabytes</source>
        <translation>Mégaoctets</translation>
    </message>
    <message>
        <source>Gigabytes</source>
        <translation>Gigaoctets</translation>
    </message>
    <message>
        <source>Terabytes</source>
        <translation>Téraoctets</translation>
    </message>
    <message>
        <source>Petabytes</source>
        <translation>Pétaoctets</translation>
    </message>
    <message>
        <source>Kibibytes</source>
        <translation>Kibioctets</translation>
    </message>
    <message>
        <source>Mebibytes</source>
        <translation>Mebioctets</translation>
    </message>
    <message>
        <source>Gibibytes</source>
        <translation>Gibioctets</translation>
    </message>
    <message>
        <source>Tebibytes</source>
        <translation>Tebioctets</translation>
    </message>
    <message>
        <source>Pebibytes</source>
        <translation>Pebioctets</translation>
    </message>
    <message>
        <source>Kilobits</source>
        <translation>Kilobits</translation>
    </message>
    <message>
        <source>Megabits</source>
        <translation>Mégabits</translation>
    </message>
    <message>
        <source>Gigabits</source>
        <translation>Gigabits</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>Degrés</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Radians</translation>
    </message>
    <message>
        <source>Gradians</source>
        <translation>Grades</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>Tours</translation>
    </message>
    <message>
        <source>Arcminutes</source>
        <translation>Minutes d&apos;arc</translation>
    </message>
    <message>
        <source>Arcseconds</source>
        <translation>Secondes d&apos;arc</translation>
    </message>
    <message>
        <source>Hertz</source>
        <translation>Hertz</translation>
    </message>
    <message>
        <source>Kilohertz</source>
        <translation>Kilohertz</translation>
    </message>
    <message>
        <source>Megahertz</source>
        <translation>Mégahertz</translation>
    </message>
    <message>
        <source>Gigahertz</source>
        <translation>Gigahertz</translation>
    </message>
    <message>
        <source>Revolutions/minute</source>
        <translation>Tours/minute</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>TEMPS</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Pression</translation>
    </message>
    <message>
        <source>PRESSURE</source>
        <translation>PRESSION</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Énergie</translation>
    </message>
    <message>
        <source>ENERGY</source>
        <translation>ÉNERGIE</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Puissance</translation>
    </message>
    <message>
        <source>POWER</source>
        <translation>PUISSANCE</translation>
    </message>
    <message>
        <source>Fuel economy</source>
        <translation>Consommation</translation>
    </message>
    <message>
        <source>FUEL ECONOMY</source>
        <translation>CONSOMMATION</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Données</translation>
    </message>
    <message>
        <source>DATA</source>
        <translation>DONNÉES</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>ANGLE</source>
        <translation>ANGLE</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>FREQUENCY</source>
        <translation>FRÉQUENCE</translation>
    </message>
</context>
<context>
    <name>update_prompt</name>
    <message>
        <source>Update</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>Velmora cannot write %1, so it cannot check for a new version now:
%2</source>
        <translation>Velmora ne peut pas écrire %1 et ne peut donc pas chercher de nouvelle version maintenant :
%2</translation>
    </message>
    <message>
        <source>A new version of the program is currently available.
Do you want to download it?
</source>
        <translation>Une nouvelle version du programme est disponible.
Voulez-vous la télécharger&#xa0;?
</translation>
    </message>
    <message>
        <source>Velmora cannot write %1, so the new version was not downloaded:
%2</source>
        <translation>Velmora ne peut pas écrire %1 : la nouvelle version n’a donc pas été téléchargée :
%2</translation>
    </message>
    <message>
        <source>The new version could not be downloaded. Nothing was installed.</source>
        <translation>La nouvelle version n’a pas pu être téléchargée. Rien n’a été installé.</translation>
    </message>
    <message>
        <source>The signature of the new version could not be downloaded, so it was not started. Nothing was installed.</source>
        <translation>La signature de la nouvelle version n’a pas pu être téléchargée, elle n’a donc pas été lancée. Rien n’a été installé.</translation>
    </message>
    <message>
        <source>The downloaded update is not signed by its maker and was not started.</source>
        <translation>La mise à jour téléchargée n’est pas signée par son éditeur et n’a pas été lancée.</translation>
    </message>
    <message>
        <source>The signed description is for another file, so the download was not started; it was deleted.</source>
        <translation>La description signée concerne un autre fichier, le téléchargement n’a donc pas été lancé ; il a été supprimé.</translation>
    </message>
    <message>
        <source>The downloaded file does not match its signed description; it was deleted.</source>
        <translation>Le fichier téléchargé ne correspond pas à sa description signée ; il a été supprimé.</translation>
    </message>
    <message>
        <source>The downloaded setup program is not newer than this version of the program (%1) and was not started.</source>
        <translation>Le programme d’installation téléchargé n’est pas plus récent que cette version du programme (%1) et n’a pas été lancé.</translation>
    </message>
    <message>
        <source>The setup program %1 could not be started. Nothing was installed.</source>
        <translation>Le programme d’installation %1 n’a pas pu être lancé. Rien n’a été installé.</translation>
    </message>
    <message>
        <source>The signed description gives the version &quot;%1&quot;, which is no plain version number such as 1.2, so the download was not started; it was deleted.</source>
        <translation>La description signée donne la version «&#xa0;%1&#xa0;», qui n’est pas un simple numéro de version comme 1.2&#xa0;; le téléchargement n’a donc pas été lancé et a été supprimé.</translation>
    </message>
    <message>
        <source>Velmora could not check the signature of the new version, because its signature library (libsodium) could not start on this computer. The download was not started; this is a fault of the installation, not of the download.</source>
        <translation>Velmora n’a pas pu vérifier la signature de la nouvelle version, car sa bibliothèque de signature (libsodium) n’a pas pu démarrer sur cet ordinateur. Le téléchargement n’a pas été lancé&#xa0;; c’est un défaut de l’installation, pas du téléchargement.</translation>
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
        <translation>Par %1, %2</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Display information about the program.</source>
        <translation>Afficher des informations sur le programme.</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Précision</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Display help.</source>
        <translation>Afficher l’aide.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Change the options, the visible units and find a unit.</source>
        <translation>Modifier les options et les unités visibles, chercher une unité.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Leave the program.</source>
        <translation>Quitter le programme.</translation>
    </message>
    <message>
        <source>Type in a number.</source>
        <translation>Saisissez un nombre.</translation>
    </message>
    <message>
        <source>Copy the value beside this button.</source>
        <translation>Copier la valeur à côté de ce bouton.</translation>
    </message>
    <message>
        <source>Clear the display (Ctrl+Z brings it back).</source>
        <translation>Effacer l’affichage (Ctrl+Z le rétablit).</translation>
    </message>
    <message>
        <source>Type the name of the unit here or choose it from the list.</source>
        <translation>Saisissez ici le nom de l’unité ou choisissez-la dans la liste.</translation>
    </message>
    <message>
        <source>%1, English value</source>
        <translation>%1, valeur anglo-saxonne</translation>
    </message>
    <message>
        <source>%1, metric value</source>
        <translation>%1, valeur métrique</translation>
    </message>
    <message>
        <source>%1, English unit</source>
        <translation>%1, unité anglo-saxonne</translation>
    </message>
    <message>
        <source>%1, metric unit</source>
        <translation>%1, unité métrique</translation>
    </message>
    <message>
        <source>Copy the %1 English value</source>
        <translation>Copier la valeur anglo-saxonne (%1)</translation>
    </message>
    <message>
        <source>Copy the %1 metric value</source>
        <translation>Copier la valeur métrique (%1)</translation>
    </message>
    <message>
        <source>Conversions</source>
        <translation>Conversions</translation>
    </message>
    <message>
        <source>Clear the display</source>
        <translation>Effacer l’affichage</translation>
    </message>
    <message>
        <source>Velmora cannot keep its settings:
%1

The options you choose now are lost when Velmora closes.</source>
        <translation>Velmora ne peut pas conserver ses paramètres&#xa0;:
%1

Les options que vous choisissez maintenant seront perdues à la fermeture de Velmora.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Bienvenue</translation>
    </message>
    <message>
        <source>It looks like this is the first time you are starting this program. You are strongly encouraged to view a short tutorial. Do you want to do it now?</source>
        <translation>Il semble que vous lanciez ce programme pour la première fois. Nous vous conseillons vivement de suivre un court tutoriel. Voulez-vous le faire maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>About Velmora</source>
        <translation>À propos de Velmora</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Velmora %4&lt;/h2&gt;&lt;p&gt;Copyright &amp;copy; %1&lt;/p&gt;&lt;p&gt;Velmora is a unit converter designed specially for non-technical users.  For more free programs like this visit %2&lt;p&gt;If you want to report any bugs or suggest
improvements, please contact me at %3</source>
        <translation>&lt;h2&gt;Velmora %4&lt;/h2&gt;&lt;p&gt;Copyright &amp;copy; %1&lt;/p&gt;&lt;p&gt;Velmora est un convertisseur d’unités conçu spécialement pour les non-spécialistes. Pour d’autres programmes gratuits comme celui-ci, visitez %2&lt;p&gt;Pour signaler un bogue ou proposer
des améliorations, écrivez-moi à %3</translation>
    </message>
    <message>
        <source>Velmora reads numbers, fractions like 3/4, mixed numbers like 1 1/2, feet and inches like 5&apos;6&quot; and sums like 2+3.</source>
        <translation>Velmora lit les nombres, les fractions comme 3/4, les nombres mixtes comme 1 1/2, les pieds et pouces comme 5&apos;6&quot; et les sommes comme 2+3.</translation>
    </message>
    <message>
        <source>Visible Units</source>
        <translation>Unités visibles</translation>
    </message>
    <message>
        <source>%1 is hidden in the unit lists. Show it again?</source>
        <translation>%1 est masqué dans les listes d’unités. L’afficher de nouveau ?</translation>
    </message>
    <message>
        <source>Write %1 or %2</source>
        <translation>Écrivez %1 ou %2</translation>
    </message>
    <message>
        <source>This text is too long: Velmora reads up to %1 characters.</source>
        <translation>Ce texte est trop long : Velmora lit au plus %1 caractères.</translation>
    </message>
    <message>
        <source>%1 is hidden in the unit lists. Settings, Visible Units shows it again.</source>
        <translation>%1 est masqué dans les listes d’unités. Paramètres, Unités visibles l’affiche de nouveau.</translation>
    </message>
    <message>
        <source>&amp;All units</source>
        <translation>&amp;Toutes les unités</translation>
    </message>
    <message>
        <source>Show the value last typed in every unit of its panel (Ctrl+L).</source>
        <translation>Afficher la dernière valeur saisie dans chaque unité de son panneau (Ctrl+L).</translation>
    </message>
    <message>
        <source>%1: type a value to see it in every unit.</source>
        <translation>%1 : saisissez une valeur pour la voir dans chaque unité.</translation>
    </message>
    <message>
        <source>%1: %2 %3 in every unit</source>
        <translation>%1 : %2 %3 dans chaque unité</translation>
    </message>
    <message>
        <source>%1: %2 in every unit</source>
        <translation>%1 : %2 dans chaque unité</translation>
    </message>
    <message>
        <source>Not a value: %1</source>
        <translation>Pas une valeur : %1</translation>
    </message>
    <message>
        <source>Convert &amp;text</source>
        <translation>Convertir un &amp;texte</translation>
    </message>
    <message>
        <source>Convert every quantity in a text you type or paste, such as a recipe (Ctrl+T).</source>
        <translation>Convertir chaque quantité d’un texte tapé ou collé, une recette par exemple (Ctrl+T).</translation>
    </message>
    <message>
        <source>Velmora reads numbers, fractions like 3/4, mixed numbers like 1 1/2 and sums like 2+3; feet and inches like 5&apos;6&quot; in the Distance panel.</source>
        <translation>Velmora lit les nombres, les fractions comme 3/4, les nombres fractionnaires comme 1 1/2 et les sommes comme 2+3&#xa0;; les pieds et pouces comme 5&apos;6&quot; dans le panneau Distance.</translation>
    </message>
    <message>
        <source>This number is too large for Velmora to hold.</source>
        <translation>Ce nombre est trop grand pour Velmora.</translation>
    </message>
    <message>
        <source>This number is too small for Velmora to hold; write 0 for nothing.</source>
        <translation>Ce nombre est trop petit pour Velmora&#xa0;; écrivez 0 pour rien.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Velmora knows no unit &quot;%1&quot; here: choose one from the list, or type its name or symbol.</source>
        <translation>Velmora ne connaît ici aucune unité «&#xa0;%1&#xa0;»&#xa0;: choisissez-en une dans la liste, ou tapez son nom ou son symbole.</translation>
    </message>
    <message>
        <source>Escape brings back %1.</source>
        <translation>Échap rétablit %1.</translation>
    </message>
</context>
<context>
    <name>visible_units</name>
    <message>
        <source>Visible Units</source>
        <translation>Unités visibles</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Surface</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Poids</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Enable two way conversion</source>
        <translation>Convertir aussi au sein d’un même système</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;left&quot;&gt;(Use this feature if you, for example, want to convert from miles to feet, or from kilometers to meters.)&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;left&quot;&gt;(Utilisez cette fonction si vous voulez, par exemple, convertir des milles en pieds ou des kilomètres en mètres.)&lt;/p&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
</TS>
