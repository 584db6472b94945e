/*
 * Moves the scale settings between their stores and the estado member: port, model and use options
 * are kept in the window's key file, family codes and tolerances among the program's own settings.
 * Cargar fills estado, the dialog edits it, and Aceptar checks it and writes it back, leaving the
 * administrator's part to GrabaBalanza. Lists are held as positions in the Entradas functions, so
 * the order of those entries decides what is shown and stored. Loading and saving are split into
 * small trapped steps, so that one failing value does not hold back the rest.
 */
#include "weighing/scale/propiedades_balanza.h"

#include "db/db_dll.h"
#include "lookup/lib_clscons3.h"
#include "platform/tozijix2.h"
#include "platform/trampa.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"
#include "platform/valor.h"
#include "startup/configuracion.h"
#include "util/errores.h"
#include "weighing/scale/ajustes_balanza.h"

#include <optional>

namespace Balanza {

namespace {

const QString TituloAviso = QStringLiteral("Aviso al operador...");

QString siNo(bool si)
{
    return si ? QStringLiteral("SI") : QStringLiteral("NO");
}

bool esFamilia(int i)
{
    return i >= 0 && i < Ranuras;
}

// Both kinds of field share txtfields, and a slot's two fields lie Ranuras apart: index 2 is the
// family of the third slot and index 8 its tolerance.
bool esTolerancia(int i)
{
    return i >= Ranuras && i < 2 * Ranuras;
}

void grabaAjuste(const QString &clave, const QString &valor)
{
    ModGlobal::GrabaDfg(clave, Valor(valor), QString(), false, QStringLiteral("DATOS"), true, false);
}

// Slots count from 1 in the setting names but from 0 in txtfields: "DifKG_FAM 3" belongs to
// txtfields[2], and "DifKG 3" to txtfields[8].
QString claveFamilia(int ranura)
{
    return QStringLiteral("DifKG_FAM %1").arg(ranura);
}

QString claveTolerancia(int ranura)
{
    return QStringLiteral("DifKG %1").arg(ranura);
}

} // namespace

// The position is the port number less one, COM3 being at 2. Loading and saving both count on
// this, so an entry may be added only at the end, with the limit of 16 in LoadPropertySettings
// raised to match.
QStringList EntradasPuerto()
{
    QStringList r;
    for (int i = 1; i <= 16; ++i)
        r << QStringLiteral("COM%1").arg(i);
    return r;
}

// Found and stored by text, not by position: "9600" is at 6 today, and a new speed may go in
// anywhere without changing what a file means.
QStringList EntradasVelocidad()
{
    return {QStringLiteral("110"),   QStringLiteral("300"),    QStringLiteral("600"),
            QStringLiteral("1200"),  QStringLiteral("2400"),   QStringLiteral("4800"),
            QStringLiteral("9600"),  QStringLiteral("14400"),  QStringLiteral("19200"),
            QStringLiteral("28800"), QStringLiteral("38400"),  QStringLiteral("56000"),
            QStringLiteral("57600"), QStringLiteral("115200"), QStringLiteral("128000"),
            QStringLiteral("256000")};
}

QStringList EntradasDatos()
{
    return {QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"),
            QStringLiteral("8")};
}

// The order must match the letters "eonms" in LoadPropertySettings, and the first letters must
// stay distinct, since Aceptar stores just that letter.
QStringList EntradasParidad()
{
    return {QStringLiteral("Even"), QStringLiteral("Odd"), QStringLiteral("None"), QStringLiteral("Mark"),
            QStringLiteral("Space")};
}

QStringList EntradasParada()
{
    return {QStringLiteral("1"), QStringLiteral("1.5"), QStringLiteral("2")};
}

QString DataFieldCampo(int i)
{
    if (esFamilia(i))
        return QStringLiteral("Fam%1").arg(i + 1);
    if (esTolerancia(i))
        return QStringLiteral("Tol_DifKG%1").arg(i - Ranuras + 1);
    return {};
}

// The blank is not the same as an empty tag: Consultar turns away an empty one, while the blank
// lets a tolerance field skip the lookup and still be validated.
QString TagCampo(int i)
{
    if (esFamilia(i))
        return QStringLiteral("v_ta_familias");
    return QStringLiteral(" ");
}

// A name of blanks alone counts as none; any other name is kept as given, untrimmed.
PropiedadesBalanza::PropiedadesBalanza(QString archivo)
    : m_archivo(archivo.trimmed().isEmpty() ? ArchivoVadoza : std::move(archivo))
{
}

void PropiedadesBalanza::LoadPropertySettings()
{
    EstadoProps &e = estado;
    const auto clave = [&](const char *k, const char *defecto) {
        return LeerClave(m_archivo, QString::fromLatin1(k), QString::fromLatin1(defecto));
    };
    const std::optional<int> puerto = EnteroDe(clave("CommPort", "1"));
    const PartesSettings partes = PartirSettings(clave("Settings", "9600,n,8,1"));
    // Each step selects its value or stops the showing: the later values stay unselected.
    if (!partes.velocidad)
        return;
    e.cboSpeed = int(EntradasVelocidad().indexOf(*partes.velocidad));
    if (e.cboSpeed < 0)
        return;
    static const QString letras = QStringLiteral("eonms");
    e.cboParity = int(letras.indexOf(partes.paridad->toLower()));
    // indexOf searches for a substring, so an empty text would be found at 0 and "on" at 1. Only a
    // single letter may select; otherwise the parity stays at -1 and loading goes on to the data
    // bits.
    if (partes.paridad->size() != 1)
        e.cboParity = -1;
    e.cboDataBits = int(EntradasDatos().indexOf(*partes.datos));
    if (e.cboDataBits < 0)
        return;
    e.cboStopBits = int(EntradasParada().indexOf(*partes.parada));
    if (e.cboStopBits < 0)
        return;
    // 0 is let through and means no selection, so the later options still load; 17 stops the
    // loading here. Port 3 selects position 2.
    if (!puerto || *puerto < 0 || *puerto > 16)
        return;
    e.cboPort = *puerto >= 1 ? *puerto - 1 : -1;
    const std::optional<int> flujo = EnteroDe(clave("Handshaking", "0"));
    if (!flujo || *flujo < 0 || *flujo > 3)
        return;
    e.optFlow = e.iFlow = *flujo;
    // Only the word True, in any case, turns echo on; a missing key or any other text leaves it
    // off.
    e.iTempEcho = clave("Echo", "").trimmed().compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0;
    e.optEcho = e.iTempEcho ? 1 : 0;
    const std::optional<int> modelo = EnteroDe(clave("MODELO", "0"));
    if (!modelo)
        return;
    // Kept before the range check, because Aceptar writes iModelo and not the selected option: a
    // stored model 5 selects nothing, yet goes back to the file as 5.
    e.iModelo = *modelo;
    if (*modelo < 0 || *modelo > 1)
        return;
    e.OptTipoBalanza = *modelo;
}

void PropiedadesBalanza::Cargar()
{
    // Starts from defaults, so that a value the loading does not reach shows as unselected instead
    // of keeping what an earlier load left.
    estado = EstadoProps();
    EstadoProps &e = estado;
    ModGlobal::TrampaErrores t = ModGlobal::TrampaErrores::ignorandoErrores(QStringLiteral("Form_Load"));
    t.paso([&] { LoadPropertySettings(); });
    const auto clave = [&](const char *k, const char *defecto) {
        return LeerClave(m_archivo, QString::fromLatin1(k), QString::fromLatin1(defecto));
    };
    t.paso([&] {
        e.ChkBalanza = EsSi(clave("USABALANZA", "NO"));
        e.Chkautomatica = EsSi(clave("USABALANZAAUTOMATICA", "NO"));
        e.ChkPideCanasto = EsSi(clave("PIDECANASTO", "NO"));
        e.ChkImprimir = EsSi(clave("IMPRIMEETIQUETA", "NO"));
    });
    t.paso([&] {
        // The same rule as the reader's automatic timer, so the dialog shows the interval really
        // used: 7 stays 7, while 0 or 12 shows as 1.
        const int segundos = EnteroDe(clave("USABALANZASEGUNDOS", "1")).value_or(0);
        e.TxtSegundos = segundos >= 1 && segundos <= 9 ? QString::number(segundos) : QStringLiteral("1");
    });
    t.paso([&] { e.TxtCanasto = QString::number(EnteroDe(clave("PESOCANASTO", "0")).value_or(0)); });
    t.paso([&] {
        e.TxtTol_DifKG = ToziJix2::CortaTexto(ModGlobal::Cfg(QStringLiteral("TxtTol_DifKG")), AnchoCampo);
    });
    // Slot 2 fills txtfields[1] and txtfields[7]. The family is validated at once for the sake of
    // its description, so a stored code that no longer exists brings up the refusal box while
    // loading. Tolerances are not checked until they are edited or accepted.
    for (int ranura = 1; ranura <= Ranuras; ++ranura) {
        t.paso([&] {
            e.txtfields[std::size_t(ranura - 1)] =
                ToziJix2::CortaTexto(ModGlobal::Cfg(claveFamilia(ranura)), AnchoCampo);
            CampoValida(ranura - 1);
        });
        t.paso([&] {
            e.txtfields[std::size_t(Ranuras + ranura - 1)] =
                ToziJix2::CortaTexto(ModGlobal::Cfg(claveTolerancia(ranura)), AnchoCampo);
        });
    }
    // Only a notice: the dialog still opens with its values, and Aceptar asks for the
    // administrator right again before it saves the restricted ones.
    if (!gDB_Dll().gEsAdmin)
        Dialogos::MsgBox(
            QStringLiteral("Estos cambios solo puede ser realizado por un usuario Administrador"),
            vbInformation, QStringLiteral("Atencion"));
}

bool PropiedadesBalanza::CampoValida(int i)
{
    if (i < 0 || i >= 2 * Ranuras)
        return false;
    bool rechazo = false;
    QString mensaje;
    ModGlobal::TrampaErrores t(QStringLiteral("CAMPO_VALIDA"),
                               [](const ErrorVB &e, const std::optional<QString> &rutina) {
                                   return ModGlobal::ManejaError(e, ModGlobal::BotonesError, rutina);
                               });
    const QString texto = estado.txtfields[std::size_t(i)].trimmed();
    // An empty field is an unused slot and passes without a message.
    if (texto.isEmpty())
        return false;
    if (esFamilia(i)) {
        // The lookup hands back the row it found through rs, which spares a second query for the
        // description.
        t.paso([&] {
            ADODB::Recordset rs;
            if (gDB_Dll().ExisteEnTabla(QStringLiteral("V_TA_FAMILIAs"), texto, QStringLiteral("IDFAMILIA"),
                                        &rs, Valor(8), QString(), true)) {
                estado.lblDesc[std::size_t(i)] =
                    ToziJix2::ValorNoNulo(rs.Fields(QStringLiteral("Descripcion")).Value()).texto();
            } else {
                rechazo = true;
                mensaje = QStringLiteral("Codigo Inexistente!");
            }
        });
    } else if (!Valor(texto).esNumerico()) {
        rechazo = true;
        mensaje = QStringLiteral("Debe ingresar un valor numérico");
    }
    if (rechazo)
        Dialogos::MsgBox(mensaje, vbCritical, TituloAviso);
    return rechazo;
}

bool PropiedadesBalanza::Consultar(int i)
{
    if (i < 0 || i >= 2 * Ranuras || TagCampo(i).isEmpty())
        return false;
    // Just the family fields carry this tag, here compared without regard to case; a tolerance
    // goes straight to the validation below.
    if (TagCampo(i).compare(QStringLiteral("V_TA_FAMILIAS"), Qt::CaseInsensitive) == 0) {
        Lib_ClsCons3 &c = gLib_ClsCons3();
        c.CampoDevuelto = QStringLiteral("IDFAMILIA");
        RefColeccion ninguna;
        QString campo, condicion;
        c.ConsultaSearch(
            QStringLiteral("select IdFamilia,Descripcion from  V_TA_FAMILIAS order by IdFamilia"), ninguna,
            QString(), campo, condicion);
        estado.txtfields[std::size_t(i)] =
            ToziJix2::CortaTexto(ToziJix2::ValorNoNulo(c.ValorDevuelto).texto().trimmed(), AnchoCampo);
    }
    // CampoValida answers true for a refusal, hence the negation.
    return !CampoValida(i);
}

PropiedadesBalanza::ResultadoAceptar PropiedadesBalanza::Aceptar()
{
    const bool administrador = gDB_Dll().gEsAdmin;
    // All twelve fields are checked before the first write, so a refusal leaves the file and the
    // settings as they were. Other users skip the check because their fields are not saved.
    if (administrador)
        for (int i = 0; i < 2 * Ranuras; ++i)
            if (CampoValida(i))
                return {false, i};
    const EstadoProps &e = estado;
    const auto guarda = [&](const char *clave, const QString &valor) {
        GuardarClave(m_archivo, QString::fromLatin1(clave), valor);
    };
    ModGlobal::TrampaErrores t = ModGlobal::TrampaErrores::ignorandoErrores(QStringLiteral("cmdOK_Click"));
    // Positions 6, 2, 4 and 0 for speed, parity, data and stop bits give "9600,N,8,1"; the capital
    // does no harm, as both readers of the text lower it.
    t.paso([&] {
        // Only a complete text: a list left without a selection keeps the stored one.
        if (e.cboSpeed >= 0 && e.cboParity >= 0 && e.cboDataBits >= 0 && e.cboStopBits >= 0)
            guarda("Settings", EntradasVelocidad().at(e.cboSpeed).trimmed() + u',' +
                                   EntradasParidad().at(e.cboParity).left(1) + u',' +
                                   EntradasDatos().at(e.cboDataBits).trimmed() + u',' +
                                   EntradasParada().at(e.cboStopBits).trimmed());
    });
    // Undoes the shift made on loading: position 2 is stored as 3. Without a selection the stored
    // port stays.
    t.paso([&] {
        if (e.cboPort >= 0)
            guarda("CommPort", QString::number(e.cboPort + 1));
    });
    t.paso([&] { guarda("Handshaking", u' ' + QString::number(e.iFlow)); });
    t.paso([&] { guarda("Echo", e.iTempEcho ? QStringLiteral("True") : QStringLiteral("False")); });
    t.paso([&] { guarda("USABALANZA", siNo(e.ChkBalanza)); });
    t.paso([&] { guarda("USABALANZAAUTOMATICA", siNo(e.Chkautomatica)); });
    t.paso([&] { guarda("IMPRIMEETIQUETA", siNo(e.ChkImprimir)); });
    t.paso([&] { guarda("MODELO", QString::number(e.iModelo)); });
    if (administrador)
        GrabaBalanza();
    else
        Dialogos::MsgBox(
            QStringLiteral("Las configuraciones de Peso y limites se graba solo como administrador "),
            vbOKOnly);
    return {};
}

// Tests neither the user nor the fields; it relies on Aceptar having done both, and any other
// caller must do the same first.
void PropiedadesBalanza::GrabaBalanza()
{
    const EstadoProps &e = estado;
    ModGlobal::TrampaErrores t = ModGlobal::TrampaErrores::ignorandoErrores(QStringLiteral("GrabaBalanza"));
    t.paso([&] { GuardarClave(m_archivo, QStringLiteral("PIDECANASTO"), siNo(e.ChkPideCanasto)); });
    t.paso([&] { GuardarClave(m_archivo, QStringLiteral("PESOCANASTO"), e.TxtCanasto); });
    t.paso([&] { GuardarClave(m_archivo, QStringLiteral("USABALANZASEGUNDOS"), e.TxtSegundos); });
    t.paso([&] { grabaAjuste(QStringLiteral("TxtTol_DifKG"), e.TxtTol_DifKG); });
    // Writes every slot, empty ones included, so a field the operator cleared is saved as empty.
    // Slot 2 takes its family from txtfields[1] and its tolerance from txtfields[7].
    for (int ranura = 1; ranura <= Ranuras; ++ranura) {
        t.paso([&] { grabaAjuste(claveFamilia(ranura), e.txtfields[std::size_t(ranura - 1)]); });
        t.paso([&] { grabaAjuste(claveTolerancia(ranura), e.txtfields[std::size_t(Ranuras + ranura - 1)]); });
    }
}

} // namespace Balanza
