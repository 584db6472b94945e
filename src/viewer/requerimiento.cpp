#include "viewer/requerimiento.h"

#include "db/db_dll.h"
#include "db/fila_sql.h"
#include "db/modglobal_sesion.h"
#include "db/sp_creacpte_desdeotro.h"
#include "platform/errorvb.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"
#include "util/avisoprogreso.h"
#include "util/scripts.h"

#include <QStringList>

namespace Visor {

namespace {

void avisoRequerimiento(const char *texto)
{
    Dialogos::MsgBox(QString::fromUtf8(texto), vbInformation, QStringLiteral("Aviso"));
}

bool esRecepcion(const QString &tc)
{
    return tc.trimmed().compare(QLatin1String("REC"), Qt::CaseInsensitive) == 0;
}

bool existeComplemento(ADODB::Connection &cn, const QString &id, int complemento)
{
    ADODB::Recordset rs;
    rs.Open(QStringLiteral("SELECT COUNT(*) AS N FROM V_MV_CPTE WHERE TC = 'REC' AND IDCOMPROBANTE = ? AND "
                           "IDCOMPLEMENTO = ?"),
            cn, QList<Valor>{Valor(id), Valor(complemento)}, ADODB::adOpenForwardOnly, ADODB::adLockReadOnly);
    return !rs.Eof() && rs.Fields(QStringLiteral("N")).Value().CLng() > 0;
}

bool es(const QString &columna, const char *nombre)
{
    return columna.compare(QLatin1String(nombre), Qt::CaseInsensitive) == 0;
}

bool esFecha(int tipo)
{
    return tipo == ADODB::adDBTimeStamp || tipo == ADODB::adDate;
}

// A stored value bound by its column's class: a null number is 0.
Valor porClase(const Valor &v, int tipo)
{
    if (!v.esNull() && !v.esEmpty())
        return v;
    if (TipoSegunCampo(tipo) == QLatin1String("@"))
        return tipo == ADODB::adBoolean ? Valor(false) : Valor(0);
    return Valor::Null();
}

} // namespace

QString TipoSegunCampo(int elTipo)
{
    switch (elTipo) {
    case 3:
    case 5:
    case 6:
    case 11:
        return QStringLiteral("@");
    case 135:
    case 202:
    case 203:
    case 129:
    case 200:
    case 201:
        return QStringLiteral("'");
    default:
        return {};
    }
}

bool copiarComprobante(ADODB::Connection &cn, const QString &TC, const QString &IDCOMPROBANTE, int origen,
                       int comDestino)
{
    if (TC.trimmed().isEmpty() || IDCOMPROBANTE.trimmed().isEmpty())
        return false;
    AvisoProgreso &avisos = AvisosProgreso::actual();
    avisos.CartelInicio(QStringLiteral("Generando"), false);
    // The notice closes on every way out.
    struct CierreAviso {
        AvisoProgreso &a;
        ~CierreAviso() { a.CartelCerrar(); }
    } cierre{avisos};
    const std::vector<ColumnaCopiable> columnas = ColumnasCopiables(cn, QStringLiteral("V_MV_CPTE"));
    ADODB::Recordset rs;
    rs.Open(
        QStringLiteral("SELECT * FROM V_MV_CPTE WHERE TC = ? AND IDCOMPROBANTE = ? AND IDCOMPLEMENTO = ?"),
        cn, QList<Valor>{Valor(TC), Valor(IDCOMPROBANTE), Valor(origen)}, ADODB::adOpenForwardOnly,
        ADODB::adLockReadOnly);
    if (rs.Eof())
        return false;
    bool cancelado = false;
    avisos.CartelMostrar(cancelado, Valor(QStringLiteral("Generando")), Valor(columnas.front().nombre),
                         rs.Fields(columnas.front().nombre).Value());
    const QDateTime ahora = ModGlobal::FechaServidor();
    const QDateTime dia(ahora.date(), QTime(0, 0));
    FilaSql fila;
    for (const ColumnaCopiable &c : columnas) {
        Valor v;
        if (es(c.nombre, "IDCOMPLEMENTO"))
            v = Valor(comDestino);
        else if (es(c.nombre, "FECHA") || es(c.nombre, "FechaEstInicio") || es(c.nombre, "FechaEstFin"))
            v = esFecha(c.tipo) ? Valor(dia) : Valor(dia.toString(QStringLiteral("dd/MM/yyyy")));
        else if (es(c.nombre, "FECHAhora_grabacion"))
            v = esFecha(c.tipo) ? Valor(ahora) : Valor(ahora.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
        else if (es(c.nombre, "Usuario"))
            v = Valor(ModGlobal::gUsuarioLogeado);
        else
            v = porClase(rs.Fields(c.nombre).Value(), c.tipo);
        fila.valor(c.nombre, v);
    }
    rs.Close();
    const ADODB::Sentencia s = fila.insercion(QStringLiteral("V_MV_CPTE"));
    cn.Execute(s.texto, s.valores);
    return true;
}

bool GenerarRequerimiento(const QString &TC, const QString &IdComprobante, const QString &complemento)
{
    if (!esRecepcion(TC)) {
        avisoRequerimiento(MensajeRequerimientoSoloRecepcion);
        return false;
    }
    const QString id = IdComprobante.trimmed();
    const int desde = complemento.trimmed().toInt();
    ADODB::Connection &cn = gDB_Dll().gCnn();
    enum { Hecho, SinAnalisis, Existe } resultado = Hecho;
    try {
        ADODB::Transaccion tx(cn);
        cn.bloquearClave(QStringLiteral("REQUERIMIENTO ") + id);
        if (desde == 0 && !existeComplemento(cn, id, 1))
            resultado = SinAnalisis;
        else if (existeComplemento(cn, id, 2))
            resultado = Existe;
        else
            copiarComprobante(cn, QStringLiteral("REC"), id, 0, 2);
        tx.commit();
    } catch (const ErrorVB &e) {
        // Rolled back: the reception still opens for change.
        Dialogos::MsgBox(e.Description, vbCritical, QStringLiteral("Aviso"));
        return true;
    }
    if (resultado == SinAnalisis) {
        avisoRequerimiento(MensajeRequerimientoSinAnalisis);
        return false;
    }
    if (resultado == Existe) {
        avisoRequerimiento(MensajeRequerimientoExiste);
        return false;
    }
    return true;
}

int GenerarSolicitudCotizacion(const QString &TC, const QString &IdComprobante)
{
    if (!esRecepcion(TC)) {
        avisoRequerimiento(MensajeSolicitudSoloRecepcion);
        return 0;
    }
    const QString id = IdComprobante.trimmed();
    ADODB::Connection &cn = gDB_Dll().gCnn();
    bool sinRequerimiento = false;
    long escritas = 0;
    try {
        ADODB::Transaccion tx(cn);
        cn.bloquearClave(QStringLiteral("REQUERIMIENTO ") + id);
        ADODB::Recordset rs;
        rs.Open(QStringLiteral(
                    "SELECT CUENTA FROM V_MV_CPTE WHERE TC = 'REC' AND IDCOMPROBANTE = ? AND IDCOMPLEMENTO "
                    "= 2"),
                cn, QList<Valor>{Valor(id)}, ADODB::adOpenForwardOnly, ADODB::adLockReadOnly);
        if (rs.Eof()) {
            sinRequerimiento = true;
        } else {
            const QString cuenta = rs.Fields(QStringLiteral("CUENTA")).Value().textoNoNulo();
            rs.Close();
            ADODB::Recordset lineas;
            lineas.Open(QStringLiteral(
                            "SELECT COUNT(*) AS N FROM V_MV_CPTEINSUMOS WHERE TC = 'REC' AND IDCOMPROBANTE "
                            "= ? AND IDCOMPLEMENTO = 2"),
                        cn, QList<Valor>{Valor(id)}, ADODB::adOpenForwardOnly, ADODB::adLockReadOnly);
            if (!lineas.Eof() && lineas.Fields(QStringLiteral("N")).Value().CLng() > 0) {
                cn.Execute(
                    QStringLiteral("DELETE FROM C_MV_CpteInsumos WHERE TC = 'SCOT' AND IDCOMPROBANTE = ?"),
                    QList<Valor>{Valor(id)});
                cn.Execute(QStringLiteral(
                               "INSERT INTO C_MV_CpteInsumos (TC, IDCOMPROBANTE, CUENTA, IDARTICULO, "
                               "DESCRIPCION, IDUNIDAD, CANTIDADUD, CANTIDAD, Secuencia) SELECT 'SCOT', ?, ?, "
                               "IDARTICULO, DESCRIPCION, IDUNIDAD, CANTIDADUD, CANTIDAD, Secuencia FROM "
                               "V_MV_CPTEINSUMOS WHERE TC = 'REC' AND IDCOMPROBANTE = ? AND IDCOMPLEMENTO "
                               "= 2 ORDER BY ID"),
                           QList<Valor>{Valor(id), Valor(cuenta), Valor(id)}, &escritas);
            }
        }
        tx.commit();
    } catch (const ErrorVB &e) {
        Dialogos::MsgBox(e.Description, vbCritical, QStringLiteral("Aviso"));
        return 0;
    }
    if (sinRequerimiento)
        avisoRequerimiento(MensajeSolicitudSinRequerimiento);
    return int(escritas);
}

} // namespace Visor
