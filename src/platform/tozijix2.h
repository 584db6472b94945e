#pragma once
// ToziJix2: the operations of the maker's support library that the program relies on. Callers
// that know them by other names find them here as: TextoAMoneda TextoAImporte; Reemplaza and
// ReemplazaMarcador ReemplazaTexto; FmtCodigo and RellenaBlancos CodigoFormateado; IndiceCampo
// BuscaCampo and EsTeclaAvance and EsTeclaNavegacion TeclaSalidaCampo (tozijix2_campos.h); AvanzaCampo
// PasaFoco (tozijix2_ui.h); SimboloDecimal Regional::SeparadorDecimal.

#include "platform/errorvb.h"
#include "platform/moneda.h"
#include "platform/ui/botones_vb.h"
#include "platform/valor.h"

#include <optional>
#include <QChar>
#include <QString>

namespace ToziJix2 {

// The value, a database null read as empty text; any other value (the empty value too) unchanged.
Valor ValorNoNulo(const Valor &valor);
// The amount a text holds; a blank text or one without a number gives 0.
Moneda TextoAImporte(const QString &texto);
// The number a text holds, as floating point: "." is taken as the decimal point, and so is "," (the
// regional one); a text that does not start with a number gives 0.
double TextoANumero(const QString &texto);
// The whole number a text holds (its number rounded half to even, as VB converts); 0 when there is
// none or it does not fit.
qint64 TextoAEntero(const QString &texto);
// Every occurrence of buscado replaced; an empty buscado leaves the text as it is.
QString ReemplazaTexto(const QString &texto, const QString &buscado, const QString &reemplazo);
// The same as ReemplazaTexto, under the name some callers use.
inline QString SustituyeTexto(const QString &texto, const QString &viejo, const QString &nuevo)
{
    return ReemplazaTexto(texto, viejo, nuevo);
}
// A fixed-width field's text without its trailing fill (blanks and the fill characters 0 and 255).
QString TextoCampo(const QString &texto);
// Whether a text is empty once its blanks around are removed.
bool EsVacio(const QString &texto);
// A date chosen by the operator in the program's date choice (Dialogos::ElegirFecha), opened on
// today, as dd/mm/yyyy; "" when the operator chose none.
QString PideFecha();
// The text without the characters that belong to no code, description or number (control
// characters, apostrophes, quotes, "|" and "\").
QString LimpiaTexto(const QString &texto);
// Every occurrence of each given character removed (a null QChar gives no character).
QString QuitaCaracteres(const QString &texto, QChar c1, QChar c2 = {}, QChar c3 = {});
// Width of stored cash-desk, business-unit and point-of-sale codes, and of article codes.
inline constexpr int AnchoCodigo = 4;
inline constexpr int AnchoCodigoArticulo = 25;
// The code, trimmed, right-aligned in ancho characters with leading blanks. A code longer than the
// width is kept whole (never cut: a cut code would name another record).
QString CodigoFormateado(const QString &codigo, int ancho = AnchoCodigo);
// The text, trimmed, right-aligned in ancho characters with zeros in front ("3" in four: "0003"). A
// longer text is kept whole, as CodigoFormateado keeps it.
QString RellenaCeros(const QString &texto, int ancho);
// The first ancho characters of the text: what a text column of that length holds. A character is
// what a text column counts on both engines (a code point: a character outside the basic plane, an
// emoji, is one character though QString holds it in two units), so the cut never falls inside one;
// a text that fits is returned as it is. Every writer that cuts a value to its column uses it.
QString CortaTexto(const QString &texto, int ancho);
// The number of blank-separated words.
int CantidadPalabras(const QString &texto);
// The folder with exactly one trailing separator "/" (a trailing "\" is taken as one). An empty
// folder stays empty, so a file name joined to it never lands in the root folder.
QString CarpetaConBarra(const QString &carpeta);
// A text cleaned for a mail body, a phone number or a file name: every control character goes but
// CR, LF and tab, and so does the fill character 255 (ÿ).
QString NormalizaTexto(const QString &texto);
// The pieces of a path ("/" and "\" both separate): its folder (with its trailing separator), the
// file name with its extension, and the extension without its dot ("" when the name has none).
struct PartesRuta {
    QString carpeta, archivo, extension;
};
PartesRuta SeparaRuta(const QString &ruta);

// The value cipher (see Secretos), under the user's own key: for what lives in this user's files. No
// comma and no line break in the ciphered text.
QString CifraValor(const QString &texto);
// The plain text; "" for a text that no key held here deciphers (foreign, altered, or plain text),
// so a caller treats it as a missing value and never uses cipher text as a password. Secrets of the
// shared databases are read with Secretos::descifrarOFallar instead, which says why.
QString DescifraValor(const QString &texto);

QString NombreMaquina();
// The user name of the operating system session.
QString UsuarioWindows();

// Opens a file, folder or web address with the desktop's program for it. The window mode is a
// hint the desktop decides on. False when nothing was opened. The opener needs the GUI and is
// installed by platform_ui (PlatformUi::instalar); while none is, nothing opens (false), and in the
// program, which requires its hooks, it is an error naming the hook "ToziJix2::abridorShell".
bool AbrirConShell(const QString &rutaOUrl, int modoVentana = 1);
using AbridorShell = bool (*)(const QString &rutaOUrl, int modoVentana);
void fijarAbridorShell(AbridorShell abridor);

// The report object's folder of report files ("" until set).
QString CarpetaInformes();
void FijarCarpetaInformes(const QString &carpeta);

// Shows an error: "Ha ocurrido el Siguiente Error (<number>) <description>", titled with the
// operator's window (Dialogos::TituloAviso), and logs it with the routine, when one is given, and the
// answer; returns the button pressed.
int DialogoError(const ErrorVB &e, int botones = vbAbortRetryIgnore + vbCritical, const QString &rutina = {});
// The box alone, for a caller that logs the failure itself (with its statement).
int MuestraError(const ErrorVB &e, int botones);
// The same as the handler of an error trap: the dialog with Abort, Retry and Ignore under the trap's
// routine label, its answer deciding what the trap does.
//   ModGlobal::TrampaErrores t(QStringLiteral("ListView1"), &ToziJix2::ManejaErrorConDialogo);
int ManejaErrorConDialogo(const ErrorVB &e, const std::optional<QString> &rutina);

// The open-file dialog of a database object.
class DialogoArchivo {
public:
    QString Titulo;
    QString Filtro; // "Descripción|*.ext"
    QString InitDir;
    QString FileName;
    bool Cancelado = false;

    // Shows the dialog; sets FileName to the chosen path, or clears it and sets Cancelado.
    void ShowOpen();

    // The names the sales form uses: Filtro and Titulo as above; IndiceFiltro (the first pattern is
    // 1) and Opcion are kept for the callers and change nothing (one pattern, one file).
    int IndiceFiltro = 1;
    bool Opcion = false;
    QString NombreArchivo; // the chosen path; empty when cancelled
    void MostrarAbrir()
    {
        ShowOpen();
        NombreArchivo = FileName;
    }
};

} // namespace ToziJix2
