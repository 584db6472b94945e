// The reception's customer rule (the account and branch boxes): the account must exist as a
// customer, or the branch as a branch of it, and be neither closed nor blocked; when the operator is
// entering the reception the customer part of the header is filled from the customer record, and
// the customer's alerts are shown. Also the colour of the customer's classification.
//
// The customer record is the row the account look-up leaves open (the customers' view, or the
// branch row) together with the account's own data (MA_CUENTAS and its MA_CUENTASADIC row), which
// gives the columns that row does not carry: address, VAT condition, price list and class, VAT
// exemptions, blocking, view type. Every code reaches the database bound.
#include "reception/formulario/estado_recepcion.h"

#include "db/cierre_recordset.h"
#include "db/db_dll.h"
#include "document/cargador/modglobal_cuentas.h"
#include "platform/estado_global.h"
#include "platform/tozijix2.h"
#include "startup/configuracion.h"
#include "util/formato.h"

namespace Recepcion {

namespace {

KD_GLOBAL(AlertasCliente, g_alertasCliente);
constexpr const char *GanchoAlertasCliente = "Recepcion::alertasCliente";
KD_GANCHO(GanchoAlertasCliente, [] { return bool(g_alertasCliente); });

bool mismoTextoCuenta(const QString &a, const char *b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

bool conFilaCuenta(const ADODB::Recordset &rs)
{
    return rs.State() == ADODB::adStateOpen && !rs.Eof();
}

// The customer record: the look-up's row first, the account's own data for what it lacks.
class RegistroCliente {
public:
    ~RegistroCliente()
    {
        gDB_Dll().CierraRecordset(fila);
        gDB_Dll().CierraRecordset(cuenta);
    }
    // Reads the account's own data, by its main code.
    void leerCuenta(const QString &codigo)
    {
        QString sql = QStringLiteral("SELECT a.*, m.TIPOVISTA AS TipoVista FROM MA_CUENTAS m LEFT JOIN "
                                     "MA_CUENTASADIC a ON a.CODIGO = m.CODIGO WHERE m.CODIGO = ?");
        gDB_Dll().AbrirRecordsetConParametros(sql, cuenta, {Valor(codigo.trimmed())});
    }
    // The column's value; null when neither row has it.
    Valor valor(const char *columna)
    {
        const QString nombre = QString::fromLatin1(columna);
        for (ADODB::Recordset *rs : {&fila, &cuenta}) {
            if (!conFilaCuenta(*rs))
                continue;
            const int i = rs->indiceCampo(nombre);
            if (i >= 0)
                return rs->Fields(i).Value();
        }
        return Valor::Null();
    }
    // Null-safe text, as stored.
    QString texto(const char *columna) { return ToziJix2::ValorNoNulo(valor(columna)).textoNoNulo(); }
    // Null-safe text, trimmed.
    QString recortado(const char *columna) { return texto(columna).trimmed(); }

    ADODB::Recordset fila;
    ADODB::Recordset cuenta;
};

// A closing or blocking flag: true unless its text is one of the false texts or empty; a null is an
// open (unblocked) account.
bool marcada(const Valor &v)
{
    if (v.esNull())
        return false;
    return ModGlobal::TextoABooleano(v.textoNoNulo(), true);
}

// A VAT exemption: ticked when the stored value is true; a null is not.
bool verdaderoCliente(const Valor &v)
{
    if (v.esNull())
        return false;
    if (v.esNumerico())
        return v.CBool();
    return ModGlobal::TextoABooleano(v.textoNoNulo());
}

double numeroCliente(const Valor &v)
{
    if (v.esNull())
        return 0;
    if (v.esNumerico())
        return v.CDbl();
    return ToziJix2::TextoANumero(v.textoNoNulo());
}

// An account that exists under a kind other than the customers' (a supplier's): it is outside the
// customers' range rather than missing. Kinds compare trimmed and in any case.
bool cuentaDeOtroTipo(const QString &codigo)
{
    ADODB::Recordset rs;
    CierreRecordset cierre(rs);
    QString sql = QStringLiteral("SELECT TIPOVISTA FROM MA_CUENTAS WHERE CODIGO = ?");
    gDB_Dll().AbrirRecordsetConParametros(sql, rs, {Valor(codigo.trimmed())});
    if (!conFilaCuenta(rs))
        return false;
    return !mismoTextoCuenta(ToziJix2::ValorNoNulo(rs.Fields(0).Value()).textoNoNulo().trimmed(), "CL");
}

} // namespace

AlertasCliente fijarAlertasCliente(AlertasCliente alertas)
{
    std::swap(alertas, g_alertasCliente);
    return alertas;
}

void MuestraAlertasCliente(const QString &cuenta)
{
    if (g_alertasCliente)
        g_alertasCliente(cuenta);
    else
        EstadoGlobal::faltaGancho(GanchoAlertasCliente);
}

void EstadoRecepcion::ValidaCuenta(Validacion &v)
{
    if (!v.texto.isEmpty()) {
        const int sucursal = int(ToziJix2::TextoAEntero(Texto(QStringLiteral("SucursalCuenta"))));
        QString codigo = Texto(QStringLiteral("CUENTA"));
        RegistroCliente r;
        if (!ModGlobal::ExisteCliPro(QStringLiteral("VT_CLIENTES"), codigo, r.fila, true, sucursal)) {
            mError = true;
            v.mensaje = cuentaDeOtroTipo(codigo)
                            ? QStringLiteral("La Cuenta informada no está informada en el rango de Clientes")
                            : QStringLiteral("La Cuenta Informada no Existe!!!");
            return;
        }
        // A customer typed by its optional code takes its main code.
        Texto(QStringLiteral("CUENTA")) = codigo;
        r.leerCuenta(codigo);
        if (marcada(r.valor("Dada_De_Baja"))) {
            mError = true;
            v.mensaje = QStringLiteral("La Cuenta informada fue dada de baja");
            return;
        }
        if (marcada(r.valor("BLOQUEO"))) {
            mError = true;
            v.mensaje = QStringLiteral("La cuenta ") + v.texto + QStringLiteral(" se encuentra BLOQUEADA.");
            return;
        }
        // A whole-reception pass tests only existence, closing and blocking.
        if (!mValidandoTodo) {
            Texto(QStringLiteral("NOMBRE")) = r.recortado("razon_social");
            if (!mismoTextoCuenta(r.recortado("TipoVista"), "CL")) {
                mError = true;
                v.mensaje = QStringLiteral("La Cuenta informada no está informada en el rango de Clientes");
                return;
            }
            struct Copia {
                const char *caja, *columna;
            };
            constexpr Copia Copias[] = {{"NOMBRE", "razon_social"},  {"LOCALIDAD", "Localidad"},
                                        {"CODIGOPOSTAL", "CPostal"}, {"IDPROVINCIA", "Provincia"},
                                        {"TELEFONO", "Telefono"},    {"CONDICIONIVA", "Iva"},
                                        {"IdLista", "idLista"},      {"IDCOND_CPRA_VTA", "IDCOND_CPRA_VTA"},
                                        {"CLASEPR", "Clase"},        {"IDMOTIVOVTA", "IdMotivoVta"}};
            for (const Copia &c : Copias)
                Texto(QString::fromLatin1(c.caja)) = r.recortado(c.columna);
            Texto(QStringLiteral("DOMICILIO")) = r.recortado("Calle") + u' ' + r.recortado("Numero") + u' ';
            lblContacto = QStringLiteral("Contacto: ") + r.texto("Contacto");
            Texto(QStringLiteral("IdVendedor")) = r.recortado("IdVendedor");
            if (Texto(QStringLiteral("CLASEPR")).trimmed().isEmpty())
                Texto(QStringLiteral("CLASEPR")) = ModGlobal::Cfg(QStringLiteral("CLASEDEPRECIODEFAULT"));
            // The registration of the customer's latest document, by its main code (the entered
            // text may be the optional code or the branch number).
            if (Texto(QStringLiteral("MATRICULA")).trimmed().isEmpty())
                Texto(QStringLiteral("MATRICULA")) = ModGlobal::UltimaMatriculaCuenta(codigo);
            if (!mModificacion)
                mPorcDescuento1 = numeroCliente(r.valor("Descuento"));
            ChkServiciosExentos = verdaderoCliente(r.valor("ExentoIvaServicios"));
            ChkInsumosExentos = verdaderoCliente(r.valor("ExentoIvaArticulos"));
            ChkOtrosExentos = verdaderoCliente(r.valor("ExentoIvaotros"));
            CargarDeposito();
            if (!mismoTextoCuenta(ModGlobal::Cfg(QStringLiteral("NoMostrarCReales")), "SI") && !mModificacion)
                Muestra_Cargos_Reales(true);
            if (SSTab1.Tabs[1].Visible)
                Tab = 1;
            if (mismoTextoCuenta(ModGlobal::Cfg(QStringLiteral("PintaPorClasificacion")).trimmed(), "SI")) {
                QString color;
                Clasifica(codigo, color);
                const qint64 valor = ColorDeTexto(color);
                LblClasificacionBackColor = valor;
                LblClasificacionColorBoton = valor == ColorCaraDeBoton;
            }
        }
    } else if (mismoTextoCuenta(v.campo, "Cuenta") && !mValidandoTodo && !PEsModificacionCpte) {
        for (const char *caja : {"NOMBRE", "DOMICILIO", "LOCALIDAD", "CODIGOPOSTAL", "IDPROVINCIA",
                                 "TELEFONO", "CONDICIONIVA", "CLASEPR"})
            Texto(QString::fromLatin1(caja)).clear();
    }
    if (!PEsModificacionCpte && !mValidandoTodo)
        DetalleOn(true);
    // The alerts of the account accepted, by its main code.
    if (!mValidandoTodo && !v.texto.isEmpty()) {
        MuestraAlertasCliente(Texto(QStringLiteral("CUENTA")));
    }
}

void EstadoRecepcion::Clasifica(const QString &Cuenta, QString &Color)
{
    if (Cuenta.isEmpty())
        return;
    ADODB::Recordset adicional, clase;
    QString sql = QStringLiteral("SELECT clasificacion FROM ma_cuentasadic WHERE codigo = ?");
    gDB_Dll().AbrirRecordsetConParametros(sql, adicional, {Valor(Cuenta)});
    if (conFilaCuenta(adicional)) {
        const QString codigo = ToziJix2::CodigoFormateado(
            ToziJix2::ValorNoNulo(adicional.Fields(0).Value()).textoNoNulo().trimmed(), 4);
        QString sqlClase = QStringLiteral("SELECT Color FROM ta_clasificaciones WHERE codigo = ?");
        gDB_Dll().AbrirRecordsetConParametros(sqlClase, clase, {Valor(codigo)});
        if (conFilaCuenta(clase))
            Color = ToziJix2::ValorNoNulo(clase.Fields(0).Value()).textoNoNulo();
    }
    gDB_Dll().CierraRecordset(adicional);
    gDB_Dll().CierraRecordset(clase);
    if (Color.isEmpty())
        Color = QStringLiteral("&H8000000F");
}

qint64 EstadoRecepcion::ColorDeTexto(const QString &texto)
{
    QString t = texto.trimmed();
    bool ok = false;
    qint64 n = 0;
    if (t.startsWith(QLatin1String("&H"), Qt::CaseInsensitive)) {
        t = t.mid(2);
        if (t.endsWith(u'&'))
            t.chop(1);
        n = t.toLongLong(&ok, 16);
    } else {
        n = t.toLongLong(&ok, 10);
    }
    if (!ok)
        throw ErrorVB(13, QStringLiteral("No coinciden los tipos"), QStringLiteral("FrmMvRec"));
    return n;
}

} // namespace Recepcion
