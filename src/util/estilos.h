#pragma once
// The common look of the windows: the skin, the control font and the flat look chosen for the
// Windows user and the database in use, the colour theme of the command bars, and the program's
// icon. A skin is a Qt style sheet.
//
// The look settings live in "hb316lk.ini" of the program's INI folder, one section per setting:
// the Windows user in capitals, "_", the database name in capitals and the key word ("ANA_EMPRESA1Font",
// key "Font"). Missing ones give "Segoe UI", 9 points and style 4.

#include <functional>
#include <QString>

class QWidget;

namespace ModGlobal {

inline constexpr const char16_t *ArchivoIniEstilos = u"hb316lk.ini";

struct ConfigEstilo {
    QString fuente = QStringLiteral("Segoe UI");
    double tamano = 9;
    int estilo = 4;
};
// The look settings of a Windows user on a database.
ConfigEstilo LeeConfigEstilo(const QString &usuarioWindows, const QString &baseDatos);
// The section of one setting: user and database in capitals, "_" between them, then the key.
QString SeccionEstilo(const QString &usuarioWindows, const QString &baseDatos, const QString &clave);

struct Skin {
    QString archivo; // under the program's folder: "Styles/iTunes", "Styles/Office2007.cjstyles", ...
    QString ajustes; // the skin's settings-file name ("Normalitunes.ini" for style 4)
    QString nombre;  // "Vista", "Luna", "Royale", "iTunes", "Office2007"
    QString hoja;    // the style sheet of the skin
};
// The skin of a style number: 1 Vista, 2 Luna, 3 Royale, 4 iTunes, any other Office2007.
Skin SkinDeEstilo(int estilo);

// Applies the skin, font, flat look and command-bar theme of the current Windows user and database
// (gDB_Dll().gDBName) to a form. Controls of the font types take the configured face and size
// unless their face is "Marlett" or their size is above 12 points; with plano set, text boxes,
// combo boxes and buttons get the flat look (the dynamic property "plano", which the skins draw).
// Forms named "FRMMdi", or every form when the program is "v_ta_config", keep their controls' fonts
// and look. Command bars (type "UtilJixBar" or "UtilJix") get the theme of the style through the
// installed TemaBarra. Never raises, shows or logs anything.
void AplicaEstiloFormulario(QWidget *formulario, bool plano);

// Gives a command bar its colour theme: sets its Theme, then calls its ApplyColorStyle with it. The
// command bar's library installs it (the bar lives above these utilities: ControlsUi::instalar);
// until then a bar gets the dynamic property "Theme" and a late-bound call of a slot or invokable
// ApplyColorStyle(int). In the program, which requires its hooks, a bar styled while none is
// installed is an error naming the hook "ModGlobal::temaBarra".
using TemaBarra = std::function<void(QWidget *barra, int tema)>;
// Installs one (an empty one goes back to the default) and returns the one installed before.
TemaBarra fijarTemaBarra(TemaBarra aplicar);
// Gives a form the program's icon: the resource ":/ICONVORLANE", else the file "vorlane.ico" of the
// current folder; with neither the icon is left as it was.
void AplicaIconoFormulario(QWidget *formulario);

} // namespace ModGlobal
