// The maintenance schedule of a piece of equipment.
#include "viewer/ordenes_trabajo/mantenimiento.h"

#include "db/db_dll.h"
#include "platform/ado/ado.h"
#include "platform/errorvb.h"
#include "platform/moneda.h"
#include "platform/regional.h"
#include "platform/tozijix2.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"
#include "util/scripts.h"

#include <cmath>
#include <memory>
#include <optional>
#include <QDateTime>
#include <QList>

namespace {

const QString RutinaMantenimiento = QStringLiteral("ABM_Varios.RegistraMantenimiento");
const Moneda HorasPorMes(720);

Moneda numero(const QString &texto)
{
    return ToziJix2::TextoAImporte(texto);
}

QString textoNumero(Moneda m)
{
    return m.texto();
}

bool lleno(const QString &texto)
{
    return !texto.isEmpty();
}

// A date text read day first; ErrorVB 13 for one that is not a date.
QDateTime fechaDeTexto(const QString &texto)
{
    const std::optional<QDateTime> f = Regional::leerFecha(texto);
    if (!f)
        throw ErrorVB(13, QStringLiteral("No coinciden los tipos: \"%1\" no es una fecha.").arg(texto),
                      RutinaMantenimiento);
    return *f;
}

// A stored date as the regional text; "" for a null.
QString textoDeFecha(const Valor &v)
{
    return v.esNull() || v.esEmpty() ? QString() : Regional::textoFecha(v.CDate());
}

QDate hoy()
{
    return ModGlobal::FechaServidor().date();
}

ADODB::Connection &conexion()
{
    return gDB_Dll().gCnn();
}

// The rows of a bound read, each column's value by its upper-case name.
class Filas {
public:
    Filas(const QString &sql, const QList<Valor> &valores) : m_rs(conexion().Execute(sql, valores)) {}
    bool fin() const { return !m_rs || m_rs->Eof(); }
    void siguiente() { m_rs->MoveNext(); }
    Valor valor(const char *columna) const { return m_rs->Fields(QString::fromLatin1(columna)).Value(); }
    QString texto(const char *columna) const { return valor(columna).textoNoNulo(); }

private:
    std::shared_ptr<ADODB::Recordset> m_rs;
};

// The equipment's row of the schedule: its plan (trimmed), last date and last sequence.
struct Equipo {
    QString plan, ultimaFecha, ultimaSecuencia;
};

Equipo equipo(const QString &Codigo)
{
    Filas f(QStringLiteral("SELECT Idmantenimiento, FhUltimoMantenimiento, UltimaSecuencia FROM "
                           "V_MA_MANTENIMIENTOS WHERE LTRIM(RTRIM(Codigo)) = ?"),
            {Valor(Codigo.trimmed())});
    Equipo e;
    if (f.fin())
        return e;
    e.plan = f.texto("IDMANTENIMIENTO").trimmed();
    e.ultimaFecha = textoDeFecha(f.valor("FHULTIMOMANTENIMIENTO"));
    e.ultimaSecuencia = f.texto("ULTIMASECUENCIA").trimmed();
    return e;
}

// Runs the statements in one transaction (joining the caller's when there is one); a failure shows
// the database's text in a plain box and leaves nothing of them.
void escribir(const ADODB::Guion &guion)
{
    ADODB::Connection &cn = conexion();
    QString falla;
    try {
        ADODB::Transaccion tx(cn);
        try {
            cn.Execute(guion);
            tx.commit();
        } catch (const ErrorVB &e) {
            falla = e.Description;
        }
    } catch (const ErrorVB &e) {
        if (falla.isEmpty())
            falla = e.Description;
    }
    if (!falla.isEmpty())
        Dialogos::MsgBox(falla, vbOKOnly);
}

const QString ColumnasPaso =
    QStringLiteral("SECUENCIA, HsDesde, HsHasta, Alas, CadaHs, CadaMes, Mantenimiento");

} // namespace

namespace V_MA_MANT {

QString HorasADias(const QString &Horas)
{
    return QString::number(std::int64_t(std::nearbyint(numero(Horas).aDouble() / 24)));
}

bool HorasEnRango(const QString &Desde, const QString &Hasta, const QString &Valor)
{
    if (!lleno(Desde) || !lleno(Hasta) || !lleno(Valor))
        return false;
    const Moneda v = numero(Valor);
    return numero(Desde) <= v && v <= numero(Hasta);
}

} // namespace V_MA_MANT

namespace ABM_Varios {

bool MantenimientoVencido(const QString &Lectura, const QString &FechaUltimo, const QString &CadaHs,
                          const QString &CadaMes)
{
    if (!lleno(Lectura) || !lleno(FechaUltimo) || (!lleno(CadaHs) && !lleno(CadaMes)))
        return false;
    const QDateTime ultima = fechaDeTexto(FechaUltimo);
    const QDate dia = hoy();
    if (lleno(CadaHs)) {
        // Whole hour boundaries crossed, counted on the clock faces (no time zone in between).
        const auto horas = [](const QDateTime &f) {
            return std::int64_t(QDate(1900, 1, 1).daysTo(f.date())) * 24 + f.time().hour();
        };
        if (Moneda(horas(QDateTime(dia, QTime(0, 0))) - horas(ultima)) >= numero(CadaHs))
            return true;
    }
    if (lleno(CadaMes)) {
        const int meses =
            (dia.year() * 12 + dia.month()) - (ultima.date().year() * 12 + ultima.date().month());
        if (Moneda(meses) >= numero(CadaMes))
            return true;
    }
    return false;
}

QString BuscaSecuenciaMantenimiento(const QString &Codigo, const QString &Lectura, QString &TextoPaso)
{
    const Equipo e = equipo(Codigo);
    Filas f(QStringLiteral("SELECT ") + ColumnasPaso +
                QStringLiteral(" FROM MA_PROGRAMACION_MANTENIMIENTO WHERE LTRIM(RTRIM(Codigo)) = ? ORDER BY "
                               "SECUENCIA"),
            {Valor(e.plan)});
    for (; !f.fin(); f.siguiente()) {
        const QString desde = f.texto("HSDESDE"), hasta = f.texto("HSHASTA"), alas = f.texto("ALAS");
        const QString cadaHs = f.texto("CADAHS"), cadaMes = f.texto("CADAMES");
        bool tomar = false;
        if (lleno(desde) && lleno(hasta) && V_MA_MANT::HorasEnRango(desde, hasta, Lectura)) {
            tomar = true;
        } else if (lleno(cadaHs) || lleno(cadaMes)) {
            if (!MantenimientoVencido(Lectura, e.ultimaFecha, cadaHs, cadaMes)) {
                TextoPaso.clear();
                return QStringLiteral("1");
            }
            tomar = true;
        } else if (lleno(alas) && numero(Lectura) >= numero(alas)) {
            tomar = true;
        }
        if (tomar) {
            TextoPaso = f.texto("MANTENIMIENTO");
            return f.texto("SECUENCIA").trimmed();
        }
    }
    return QString();
}

QString CalculaDiasProximoMantenimiento(const QString &IdMantenimiento, const QString &Secuencia,
                                        QString &TextoPaso, const QString &HorasCorridas,
                                        QString &UltimaUsada, QString &HorasPaso)
{
    std::optional<Moneda> horas;
    bool hallado = false;
    {
        Filas f(QStringLiteral("SELECT ") + ColumnasPaso +
                    QStringLiteral(" FROM MA_PROGRAMACION_MANTENIMIENTO WHERE Codigo = ? AND SECUENCIA = ?"),
                {Valor(IdMantenimiento), Valor(std::int64_t(ToziJix2::TextoAEntero(Secuencia)))});
        if (!f.fin()) {
            hallado = true;
            TextoPaso = f.texto("MANTENIMIENTO");
            const QString desde = f.texto("HSDESDE"), alas = f.texto("ALAS");
            const QString cadaHs = f.texto("CADAHS"), cadaMes = f.texto("CADAMES");
            if (lleno(alas)) {
                if (numero(alas) >= numero(HorasCorridas))
                    horas = numero(alas) - numero(HorasCorridas);
            } else if (lleno(desde)) {
                horas = numero(desde);
            } else if (lleno(cadaMes)) {
                horas = numero(cadaMes) * HorasPorMes;
            } else if (lleno(cadaHs)) {
                horas = numero(cadaHs);
            }
            if (!horas && lleno(desde))
                horas = numero(desde);
            UltimaUsada = f.texto("SECUENCIA").trimmed();
        }
    }
    if (!hallado) {
        // The first periodic step after the last one used, else the first of the plan.
        QString desdeSecuencia = UltimaUsada;
        for (int busqueda = 0; !hallado && busqueda < 3; ++busqueda) {
            QString sql =
                QStringLiteral("SELECT ") + ColumnasPaso +
                QStringLiteral(" FROM MA_PROGRAMACION_MANTENIMIENTO WHERE LTRIM(RTRIM(Codigo)) = ? AND "
                               "(CadaHs <> '' OR CadaMes <> '')");
            QList<Valor> valores{Valor(IdMantenimiento.trimmed())};
            if (lleno(desdeSecuencia)) {
                sql += QStringLiteral(" AND SECUENCIA > ?");
                valores << Valor(std::int64_t(ToziJix2::TextoAEntero(desdeSecuencia)));
            }
            Filas f(sql + QStringLiteral(" ORDER BY SECUENCIA"), valores);
            if (f.fin()) {
                desdeSecuencia.clear();
                continue;
            }
            hallado = true;
            TextoPaso = f.texto("MANTENIMIENTO");
            const QString cadaMes = f.texto("CADAMES");
            horas = lleno(cadaMes) ? numero(cadaMes) * HorasPorMes : numero(f.texto("CADAHS"));
            UltimaUsada = f.texto("SECUENCIA").trimmed();
        }
        if (!hallado)
            TextoPaso.clear(); // no step at all: no hours, 0 days, the last used sequence as it came
    }
    HorasPaso = horas ? textoNumero(*horas) : QString();
    return V_MA_MANT::HorasADias(HorasPaso);
}

void ActualizaMantenimientoProgramado(const QString &Codigo, QString IdMantenimiento)
{
    const Equipo e = equipo(Codigo);
    if (IdMantenimiento.isEmpty())
        IdMantenimiento = e.plan;
    IdMantenimiento = IdMantenimiento.trimmed();
    if (IdMantenimiento.isEmpty())
        return;

    QString horasCorridas, fechaBase, aceite;
    {
        Filas v(QStringLiteral("SELECT HsActuales, FhUltimoMantenimiento, Aceite FROM VT_MANTENIMIENTOS_PRO "
                               "WHERE LTRIM(RTRIM(CODIGO)) = ?"),
                {Valor(Codigo.trimmed())});
        if (v.fin())
            return;
        horasCorridas = v.texto("HSACTUALES").trimmed();
        fechaBase = textoDeFecha(v.valor("FHULTIMOMANTENIMIENTO")).trimmed();
        if (fechaBase.isEmpty())
            fechaBase = Regional::textoFecha(QDateTime(hoy(), QTime(0, 0)));
        aceite = v.texto("ACEITE").trimmed();
    }
    if (horasCorridas.isEmpty())
        return;

    // The three projected dates and their texts; written together at the end.
    std::optional<QDateTime> fechas[3];
    QString textos[3];
    QString secuenciaFila, ultimaUsada;
    const auto correrPaso = [&] {
        QString texto, horasPaso;
        const QString dias = CalculaDiasProximoMantenimiento(IdMantenimiento, secuenciaFila, texto,
                                                             horasCorridas, ultimaUsada, horasPaso);
        for (int i = 0; i < 3; ++i) {
            if (fechas[i])
                continue;
            const QDateTime fecha = fechaDeTexto(fechaBase).addDays(ToziJix2::TextoAEntero(dias));
            fechas[i] = fecha;
            textos[i] = texto;
            if (i < 2) {
                horasCorridas = textoNumero(numero(horasCorridas) + numero(horasPaso));
                fechaBase = Regional::textoFecha(fecha);
            }
            return;
        }
    };

    {
        const bool desdeElUltimo = aceite == u"1";
        Filas c(QStringLiteral("SELECT ") + ColumnasPaso +
                    QStringLiteral(
                        " FROM MA_PROGRAMACION_MANTENIMIENTO WHERE LTRIM(RTRIM(Codigo)) = ? AND ACTIVO = "
                        "1 AND SECUENCIA ") +
                    (desdeElUltimo ? QStringLiteral("=") : QStringLiteral(">")) +
                    QStringLiteral(" ? ORDER BY SECUENCIA"),
                {Valor(IdMantenimiento), Valor(std::int64_t(ToziJix2::TextoAEntero(e.ultimaSecuencia)))});
        for (; !c.fin(); c.siguiente()) {
            secuenciaFila = c.texto("SECUENCIA").trimmed();
            const QString alas = c.texto("ALAS");
            if (lleno(c.texto("HSDESDE")) && lleno(c.texto("HSHASTA")))
                correrPaso();
            else if (lleno(alas)) {
                if (numero(alas) >= numero(horasCorridas))
                    correrPaso();
            } else if (lleno(c.texto("CADAHS")) || lleno(c.texto("CADAMES")))
                correrPaso();
        }
    }
    // Once round the plan again, for the dates still missing.
    if (!fechas[1]) {
        secuenciaFila.clear();
        ultimaUsada.clear();
        correrPaso();
    }
    if (!fechas[2]) {
        const Moneda ultima = numero(ultimaUsada);
        secuenciaFila = textoNumero(ultima - Moneda(1));
        ultimaUsada = textoNumero(ultima + Moneda(1));
        correrPaso();
    }

    static const char *const columnas[3][2] = {{"FHProximoMantenimiento", "TProxMantenimiento1"},
                                               {"FHProximoMantenimiento2", "TProxMantenimiento2"},
                                               {"FHProximoMantenimiento3", "TProxMantenimiento3"}};
    ADODB::Guion guion;
    for (int i = 0; i < 3; ++i)
        if (fechas[i])
            guion << ADODB::Sentencia{QStringLiteral("UPDATE V_MA_MANTENIMIENTOS SET %1 = ?, %2 = ? WHERE "
                                                     "LTRIM(RTRIM(Codigo)) = ?")
                                          .arg(QLatin1String(columnas[i][0]), QLatin1String(columnas[i][1])),
                                      {Valor(*fechas[i]), Valor(textos[i]), Valor(Codigo.trimmed())}};
    if (!guion.isEmpty())
        escribir(guion);
}

void RegistraMantenimiento(const QString &Codigo, const QString &FechaCierre, std::int32_t Lectura,
                           bool SoloSecuencia, QString TextoUltimo)
{
    const QString secuencia = BuscaSecuenciaMantenimiento(Codigo, QString::number(Lectura), TextoUltimo);
    const Valor valorSecuencia =
        secuencia.isEmpty() ? Valor::Null() : Valor(std::int64_t(ToziJix2::TextoAEntero(secuencia)));
    if (SoloSecuencia) {
        escribir({{QStringLiteral(
                       "UPDATE V_MA_MANTENIMIENTOS SET UltimaSecuencia = ? WHERE LTRIM(RTRIM(Codigo)) = ?"),
                   {valorSecuencia, Valor(Codigo.trimmed())}}});
    } else {
        const QDate dia = fechaDeTexto(FechaCierre).date();
        escribir(
            {{QStringLiteral("UPDATE V_MA_MANTENIMIENTOS SET HsActuales = ?, tultmantenimiento = ?, "
                             "FhUltimoMantenimiento = ?, UltimaSecuencia = ? WHERE LTRIM(RTRIM(Codigo)) = ?"),
              {Valor(Lectura), Valor(TextoUltimo.isNull() ? QStringLiteral("") : TextoUltimo), Valor(dia),
               valorSecuencia, Valor(Codigo.trimmed())}}});
    }
    if (Lectura > 0)
        ActualizaMantenimientoProgramado(Codigo, QString());
}

} // namespace ABM_Varios
