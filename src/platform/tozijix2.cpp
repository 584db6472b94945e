/*
 * Converts, pads, cuts and cleans texts, and gives callers one entry to ciphering, error boxes,
 * the file dialog and opening with the desktop. The text functions return new strings and leave
 * their arguments alone; the state shared between calls is the opener hook and the report folder.
 * AbrirConShell needs fijarAbridorShell called first. A trapped error goes from
 * ManejaErrorConDialogo to DialogoError, which takes the answer from MuestraError and then logs
 * it.
 */
#include "platform/tozijix2.h"

#include "platform/bitacora.h"
#include "platform/estado_global.h"
#include "platform/regional.h"
#include "platform/reloj.h"
#include "platform/secretos/secretos.h"
#include "platform/ui/dialogos.h"

#include <algorithm>
#include <cmath>

#include <pwd.h>
#include <QSysInfo>
#include <QtGlobal>
#include <unistd.h>

namespace {
constexpr const char *GanchoAbridor = "ToziJix2::abridorShell";
// The opener needs the GUI: platform_ui installs it (PlatformUi::instalar).
KD_GLOBAL(ToziJix2::AbridorShell, g_abridor, nullptr);
// The test reads g_abridor when it is called, so an opener installed after this registration still
// counts.
KD_GANCHO(GanchoAbridor, [] { return g_abridor != nullptr; });
KD_GLOBAL(QString, g_carpetaInformes);
} // namespace

namespace ToziJix2 {

Valor ValorNoNulo(const Valor &valor)
{
    return valor.esNull() ? Valor(QString()) : valor;
}

Moneda TextoAImporte(const QString &texto)
{
    return Moneda::desdeTexto(texto);
}

double TextoANumero(const QString &texto)
{
    if (const auto n = Regional::leerNumero(texto))
        return *n;
    return Regional::numeroInicial(texto).toDouble(); // "" and a lone sign give 0
}

qint64 TextoAEntero(const QString &texto)
{
    // 2.5 gives 2 and 3.5 gives 4.
    const double n = std::nearbyint(TextoANumero(texto)); // the default rounding is half to even
    // Tested before the cast, since converting a double outside the range of qint64 is undefined.
    // The limit is 2^63: that value itself does not fit, while -2^63 does, hence >= on one side
    // and < on the other.
    if (!std::isfinite(n) || n >= 9.2233720368547758e18 || n < -9.2233720368547758e18)
        return 0;
    return static_cast<qint64>(n);
}

QString TextoCampo(const QString &texto)
{
    // Works from the end only, so the same characters inside the text stay: "A B" followed by a 0
    // and two blanks gives "A B".
    qsizetype n = texto.size();
    while (n > 0 && (texto[n - 1] == u' ' || texto[n - 1].unicode() == 0 || texto[n - 1].unicode() == 255))
        --n;
    return texto.left(n);
}

QString ReemplazaTexto(const QString &texto, const QString &buscado, const QString &reemplazo)
{
    // QString::replace finds an empty search text at every position and would insert the
    // replacement between all the characters.
    if (buscado.isEmpty())
        return texto;
    return QString(texto).replace(buscado, reemplazo);
}

bool EsVacio(const QString &texto)
{
    return texto.trimmed().isEmpty();
}

QString PideFecha()
{
    return Dialogos::ElegirFecha(QStringLiteral("Fecha"), Reloj::hoy().toString(Regional::FormatoFechaCorta))
        .value_or(QString());
}

QString QuitaCaracteres(const QString &texto, QChar c1, QChar c2, QChar c3)
{
    QString s = texto;
    for (QChar c : {c1, c2, c3})
        if (!c.isNull())
            s.remove(c);
    return s;
}

QString CodigoFormateado(const QString &codigo, int ancho)
{
    return codigo.trimmed().rightJustified(ancho, u' ');
}

QString RellenaCeros(const QString &texto, int ancho)
{
    // A blank text becomes all zeros: "" in four gives "0000".
    return texto.trimmed().rightJustified(ancho, u'0');
}

QString CortaTexto(const QString &texto, int ancho)
{
    if (ancho <= 0)
        return {};
    // A character takes one or two units, so a text with no more units than ancho cannot have too
    // many characters.
    if (texto.size() <= ancho)
        return texto;
    qsizetype unidades = 0;
    for (int caracteres = 0; caracteres < ancho && unidades < texto.size(); ++caracteres) {
        // "a", an emoji and "b" cut to 2: one unit, then a pair, so the first 3 units are
        // returned. A surrogate without its partner counts as one character.
        const bool par = texto.at(unidades).isHighSurrogate() && unidades + 1 < texto.size() &&
                         texto.at(unidades + 1).isLowSurrogate();
        unidades += par ? 2 : 1;
    }
    return texto.left(unidades);
}

int CantidadPalabras(const QString &texto)
{
    int palabras = 0;
    bool dentro = false;
    for (QChar c : texto) {
        if (c.isSpace()) {
            dentro = false;
        } else if (!dentro) {
            // Counts on the step from blank to word, so repeated, leading or trailing blanks add
            // nothing: " uno  dos " gives 2.
            dentro = true;
            ++palabras;
        }
    }
    return palabras;
}

QString CarpetaConBarra(const QString &carpeta)
{
    if (carpeta.isEmpty())
        return carpeta;
    QString s = carpeta;
    // The root "/" is stripped to nothing here and gets its separator back below, so it stays "/".
    while (!s.isEmpty() && (s.endsWith(u'/') || s.endsWith(u'\\')))
        s.chop(1);
    return s + u'/';
}

QString NormalizaTexto(const QString &texto)
{
    QString r;
    r.reserve(texto.size());
    for (const QChar c : texto) {
        const char16_t u = c.unicode();
        if ((u < 0x20 && u != u'\r' && u != u'\n' && u != u'\t') || u == 0x7f || u == 0xff)
            continue;
        r += c;
    }
    return r;
}

PartesRuta SeparaRuta(const QString &ruta)
{
    // Without a separator this is -1, which makes the folder empty and the file name the whole
    // text.
    const qsizetype barra = std::max(ruta.lastIndexOf(u'/'), ruta.lastIndexOf(u'\\'));
    PartesRuta p;
    p.carpeta = ruta.left(barra + 1);
    p.archivo = ruta.mid(barra + 1);
    // Searched in the file name alone, so a dot in a folder is no extension: "a.b/c" has none, and
    // "x.tar.gz" gives "gz".
    const qsizetype punto = p.archivo.lastIndexOf(u'.');
    if (punto >= 0)
        p.extension = p.archivo.mid(punto + 1);
    return p;
}

QString CifraValor(const QString &texto)
{
    return Secretos::cifrar(texto);
}

QString DescifraValor(const QString &texto)
{
    return Secretos::descifrar(texto).value_or(QString());
}

QString NombreMaquina()
{
    return QSysInfo::machineHostName();
}

QString UsuarioWindows()
{
    for (const char *variable : {"USER", "USERNAME", "LOGNAME"}) {
        const QString v = qEnvironmentVariable(variable);
        if (!v.isEmpty())
            return v;
    }
    // Reached when none of the variables holds a name. getpwuid returns storage that a later call
    // may overwrite, so the name is copied at once.
    if (const passwd *pw = getpwuid(getuid()); pw && pw->pw_name)
        return QString::fromLocal8Bit(pw->pw_name);
    return {};
}

bool AbrirConShell(const QString &rutaOUrl, int modoVentana)
{
    if (!g_abridor) {
        EstadoGlobal::faltaGancho(GanchoAbridor);
        qWarning("AbrirConShell: no hay programa para abrir «%s»", qUtf8Printable(rutaOUrl));
        return false;
    }
    return g_abridor(rutaOUrl, modoVentana);
}

void fijarAbridorShell(AbridorShell abridor)
{
    g_abridor = abridor;
}

QString CarpetaInformes()
{
    return g_carpetaInformes;
}

void FijarCarpetaInformes(const QString &carpeta)
{
    g_carpetaInformes = carpeta;
}

namespace {

QString textoError(const ErrorVB &e)
{
    // The description goes in last, so a "%1" inside it is not taken for the number's place.
    return QStringLiteral("Ha ocurrido el Siguiente Error (%1) %2")
        .arg(e.Number)
        .arg(e.Description.trimmed());
}

} // namespace

int MuestraError(const ErrorVB &e, int botones)
{
    return Dialogos::MsgBox(textoError(e), botones, Dialogos::TituloAviso());
}

int DialogoError(const ErrorVB &e, int botones, const QString &rutina)
{
    // The box comes before the log line because the line includes the answer; its time is
    // therefore that of the closing of the box.
    const int boton = MuestraError(e, botones);
    // The box names the operator's window; the routine and the answer go to the error log.
    const QString linea =
        Bitacora::lineaFalla(Reloj::ahora(), rutina.isEmpty() ? QString() : QStringLiteral("- ") + rutina,
                             textoError(e), Dialogos::palabraRespuesta(boton));
    Bitacora::agregar(Bitacora::carpeta() + QStringLiteral("KDERR.LOG"), linea.toUtf8() + "\r\n");
    return boton;
}

int ManejaErrorConDialogo(const ErrorVB &e, const std::optional<QString> &rutina)
{
    return DialogoError(e, vbAbortRetryIgnore + vbCritical, rutina.value_or(QString()));
}

void DialogoArchivo::ShowOpen()
{
    // Both results are set on each call, so an object used again keeps nothing of the earlier
    // choice.
    const auto ruta = Dialogos::AbrirArchivo(Titulo, Filtro, InitDir);
    Cancelado = !ruta.has_value();
    FileName = ruta.value_or(QString());
}

QString LimpiaTexto(const QString &texto)
{
    QString r;
    r.reserve(texto.size());
    for (const QChar c : texto) {
        // The control category also takes CR, LF and tab, which NormalizaTexto keeps, so lines and
        // columns run together here.
        if (c.category() == QChar::Other_Control || c == u'\'' || c == u'"' || c == u'|' || c == u'\\')
            continue;
        r += c;
    }
    return r;
}

} // namespace ToziJix2
