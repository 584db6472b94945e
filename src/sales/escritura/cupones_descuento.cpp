#include "sales/escritura/cupones_descuento.h"

#include "db/db_dll.h"
#include "db/modglobal_sesion.h"
#include "output/reports/componente_reporte.h"
#include "platform/errorvb.h"
#include "platform/moneda.h"
#include "platform/tozijix2.h"
#include "platform/ui/botones_vb.h"
#include "platform/valor.h"
#include "startup/configuracion.h"
#include "util/archivos_base.h"
#include "util/formato.h"
#include "util/scripts.h"
#include "util/soporte.h"

#include <QRandomGenerator>
#include <QStringList>

namespace ModPuntos {

namespace {

const QString TablaCupones = QStringLiteral("V_MV_PUNTOS_IMPRESOS");
const QString TablaCuponesPrueba = QStringLiteral("V_MV_PUNTOS_IMPRESOS_PRUEBAS");
constexpr quint32 MayorControl = 100000000;
constexpr int LargoCodigoBarra = 13;

const QString &tablaDe(bool prueba)
{
    return prueba ? TablaCuponesPrueba : TablaCupones;
}

// A whole number of a campaign column: a number, or a text of one; empty, null or anything else
// is none.
std::optional<std::int64_t> entero(const Valor &v)
{
    if (v.esNull() || v.esEmpty())
        return std::nullopt;
    if (v.esTexto()) {
        bool ok = false;
        const qlonglong n = v.texto().trimmed().toLongLong(&ok);
        return ok ? std::optional<std::int64_t>(n) : std::nullopt;
    }
    if (!v.esNumerico())
        return std::nullopt;
    return std::int64_t(v.CDbl());
}

Valor campo(ADODB::Recordset &rs, const char *nombre)
{
    return rs.Fields(QString::fromLatin1(nombre)).Value();
}

// The document's distinct article groups (condicion 0) or articles, trimmed.
QStringList valoresDocumento(bool porRubro, const QString &TC, const QString &IdComprobante)
{
    const QString sql =
        porRubro ? QStringLiteral(
                       "SELECT b.IDRUBRO as valor FROM V_MV_CpteInsumos a LEFT JOIN V_MA_ARTICULOS b ON "
                       "a.IDARTICULO = b.IDARTICULO WHERE a.TC = ? AND a.IDCOMPROBANTE = ? GROUP BY "
                       "b.IDRUBRO")
                 : QStringLiteral(
                       "SELECT idarticulo as valor FROM V_MV_CpteInsumos WHERE TC = ? AND IDCOMPROBANTE "
                       "= ? GROUP BY idarticulo");
    ADODB::Recordset rs;
    rs.Open(sql, gDB_Dll().gCnn(), {Valor(TC), Valor(IdComprobante)});
    QStringList valores;
    for (; !rs.Eof(); rs.MoveNext())
        valores << campo(rs, "valor").textoNoNulo().trimmed();
    rs.Close();
    return valores;
}

bool cumpleCondicion(const QStringList &lista, const QStringList &valores)
{
    for (const QString &v : valores)
        if (ModGlobal::BuscaEnArreglo(lista, v) >= 0)
            return true;
    return false;
}

// The coupon's report: the campaign's template over its row and the user's print-table row, with
// the company's data. A test print goes to the preview; a real one to the campaign's printer (the
// name before "|"; the port after it is kept for the driver, which does not use it).
void imprimirCupon(const Campania &c, std::int64_t idCupon, bool prueba)
{
    Reportes::ComponenteReporte &r = Reportes::gComponenteReporte();
    if (prueba) {
        r.Destino = Reportes::ComponenteReporte::CodigoVentana;
    } else {
        r.Destino = Reportes::ComponenteReporte::CodigoImpresora;
        const QString impresora = c.impresora.trimmed();
        const qsizetype barra = impresora.indexOf(u'|');
        const QString nombre = (barra < 0 ? impresora : impresora.left(barra)).trimmed();
        r.DriverImpresora = nombre;
        r.NombreImpresora = nombre;
        r.PuertoImpresora = barra < 0 ? QString() : impresora.mid(barra + 1).trimmed();
    }
    QString usuario = ModGlobal::gUsuarioLogeado;
    usuario.replace(u'\'', QStringLiteral("''"));
    const QString seleccion = QStringLiteral("{V_MA_PUNTOS.ID}=%1 and {AUX_MA_PUNTOS.ID_BARRA}=%2 and "
                                             "{AUX_MA_PUNTOS.USUARIO}='%3'")
                                  .arg(c.id)
                                  .arg(idCupon)
                                  .arg(usuario);
    const auto cfg = [](const char *clave) { return ModGlobal::Cfg(QString::fromLatin1(clave)); };
    const std::array<std::optional<QString>, 5> formulas = {
        QStringLiteral("EMPRESA = '") + cfg("NOMBRE") + u'\'',
        QStringLiteral("DIRECCION = '") + cfg("CALLE") + u' ' + cfg("NUMERO") + u' ' + cfg("LOCALIDAD") +
            u'(' + cfg("CPOSTAL") + QStringLiteral(")'"),
        QStringLiteral("TELEFONO = '") + cfg("TELEFONO") + u'\'', std::nullopt, std::nullopt};
    r.Ejecutar(c.ruta_formulario, {QString()}, seleccion, formulas, {});
    r.Finalizar(0);
}

} // namespace

QString CodigoBarraCupon(std::int64_t IdCupon, const QString &Sucursal, std::int64_t Control)
{
    const QString digitos = QString::number(IdCupon) + QString::number(std::int64_t(Valor::Val(Sucursal))) +
                            QString::number(Control);
    return digitos.rightJustified(LargoCodigoBarra, u'0');
}

std::optional<Campania> BuscaCampania(const QString &TC, const QString &IdComprobante)
{
    ADODB::Connection &cn = gDB_Dll().gCnn();
    ADODB::Recordset doc;
    doc.Open(QStringLiteral("SELECT IMPORTE,FECHA FROM V_MV_CPTE WHERE TC = ? AND IDCOMPROBANTE = ?"), cn,
             {Valor(TC), Valor(IdComprobante)});
    if (doc.Eof())
        return std::nullopt;
    const Valor leido = campo(doc, "IMPORTE");
    const Valor importe = leido.esNull() || leido.esEmpty() ? Valor(Moneda()) : Valor(leido.CCur());
    const Valor cuando = campo(doc, "FECHA");
    doc.Close();
    if (!cuando.esFecha())
        return std::nullopt;
    // The campaign's days hold the document's day, whatever its time.
    const Valor fecha(cuando.CDate().date());

    ADODB::Recordset rs;
    rs.Open(QStringLiteral(
                "SELECT a.id,a.condicion,a.cupon_hasta, a.cupon_proximo,a.lista_condiciones,b.cantidad,"
                "a.impresora, a.opcion,a.valor,a.ruta_formulario,a.solo_vigencia FROM V_MA_PUNTOS a LEFT "
                "JOIN V_MA_PUNTOS_DET b on a.ID = b.id_padre WHERE a.baja=0 and (b.desde<= ? and "
                "b.hasta>= ?) and (a.fh_desde<= ? and a.fh_hasta>= ?)"),
            cn, {importe, importe, fecha, fecha});
    std::optional<Campania> hallada;
    std::int64_t proximo = 0, hasta = 0;
    for (; !rs.Eof() && !hallada; rs.MoveNext()) {
        const auto opcion = entero(campo(rs, "opcion"));
        const auto condicion = entero(campo(rs, "condicion"));
        const auto cantidad = entero(campo(rs, "cantidad"));
        const auto id = entero(campo(rs, "id"));
        // A row that does not say what it is passes over.
        if (!opcion || !condicion || !cantidad || !id)
            continue;
        const QStringList lista = campo(rs, "lista_condiciones").textoNoNulo().split(u',');
        if (entero(campo(rs, "solo_vigencia")) != 1 &&
            !cumpleCondicion(lista, valoresDocumento(*condicion == 0, TC, IdComprobante)))
            continue;
        Campania c;
        c.id = *id;
        c.cantidad = int(*cantidad);
        c.opcion = int(*opcion);
        c.impresora = campo(rs, "impresora").textoNoNulo();
        c.ruta_formulario = campo(rs, "ruta_formulario").textoNoNulo();
        proximo = entero(campo(rs, "cupon_proximo")).value_or(0);
        hasta = entero(campo(rs, "cupon_hasta")).value_or(0);
        hallada = c;
    }
    rs.Close();
    if (!hallada)
        return std::nullopt;
    if (hallada->opcion == 2) {
        if (proximo + hallada->cantidad > hasta)
            hallada->cantidad = int(hasta - proximo);
        if (hallada->cantidad <= 0)
            return std::nullopt;
    }
    return hallada;
}

std::optional<std::int64_t> RegistraCupon(const Campania &c, const QString &Sucursal, bool Prueba)
{
    ADODB::Connection &cn = gDB_Dll().gCnn();
    const QString tabla = tablaDe(Prueba);
    ADODB::Transaccion tx(cn);
    Valor sorteo = Valor::Null();
    if (c.opcion == 2) {
        // The number is taken and the counter advanced in one statement: the row stays locked until
        // the commit, so two stations never get the same number, and the bound is checked there.
        long cambiadas = 0;
        if (!Prueba)
            cn.Execute(
                QStringLiteral("UPDATE V_MA_PUNTOS SET CUPON_PROXIMO = CUPON_PROXIMO + 1 WHERE ID = ? AND "
                               "CUPON_PROXIMO < CUPON_HASTA"),
                QList<Valor>{Valor(c.id)}, &cambiadas);
        ADODB::Recordset rs;
        rs.Open(QStringLiteral("SELECT CUPON_PROXIMO FROM V_MA_PUNTOS WHERE ID = ?"), cn, {Valor(c.id)});
        const std::optional<std::int64_t> proximo =
            rs.Eof() ? std::nullopt : entero(campo(rs, "CUPON_PROXIMO"));
        rs.Close();
        if (!proximo || (!Prueba && cambiadas != 1))
            return std::nullopt;
        sorteo = Valor(Prueba ? *proximo : *proximo - 1);
    }
    const std::int64_t control = std::int64_t(QRandomGenerator::system()->bounded(1u, MayorControl + 1));
    cn.Execute(
        QStringLiteral("INSERT INTO ") + tabla +
            QStringLiteral(" (Id_padre, fh_impreso, Sucursal, numero_control, Caja_emision, Numero_sorteo) "
                           "VALUES (?, ?, ?, ?, ?, ?)"),
        QList<Valor>{Valor(c.id), Valor(ModGlobal::FechaServidor().toString(QStringLiteral("dd/MM/yyyy"))),
                     Valor(std::int64_t(Valor::Val(Sucursal))), Valor(control),
                     Valor(ToziJix2::CodigoFormateado(ModGlobal::gCaja, 4)), sorteo});
    ADODB::Recordset nuevo;
    nuevo.Open(QStringLiteral("SELECT SCOPE_IDENTITY() AS ID"), cn);
    const std::optional<std::int64_t> id = nuevo.Eof() ? std::nullopt : entero(campo(nuevo, "ID"));
    nuevo.Close();
    if (!id || *id <= 0)
        throw ErrorVB(5, QStringLiteral("La base no dio el número del cupón"));
    const QString barra = CodigoBarraCupon(*id, Sucursal, control);
    cn.Execute(ADODB::Guion{
        ADODB::Sentencia{QStringLiteral("UPDATE ") + tabla +
                             QStringLiteral(" SET CODIGOBARRA = ? WHERE ID = ?"),
                         {Valor(barra), Valor(*id)}},
        ADODB::Sentencia{QStringLiteral("DELETE FROM AUX_MA_PUNTOS WHERE Usuario = ?"),
                         {Valor(ModGlobal::gUsuarioLogeado)}},
        ADODB::Sentencia{
            QStringLiteral(
                "INSERT INTO AUX_MA_PUNTOS (usuario, id_barra, cbarra, es_pruebas, id_padre) VALUES (?, ?, "
                "?, ?, ?)"),
            {Valor(ModGlobal::gUsuarioLogeado), Valor(*id), Valor(barra), Valor(Prueba ? 1 : 0),
             Valor(c.id)}}});
    tx.commit();
    return id;
}

void ActualizaLogoCampania(std::int64_t IdCampania)
{
    ADODB::Connection &cn = gDB_Dll().gCnn();
    QString ruta;
    {
        ADODB::Recordset rs;
        rs.Open(QStringLiteral("SELECT Ruta FROM TA_LOGOS WHERE LTRIM(RTRIM(IDLOGO)) = 'LOGOEMPRESA'"), cn);
        if (!rs.Eof())
            ruta = campo(rs, "Ruta").textoNoNulo().trimmed();
        rs.Close();
    }
    if (ruta.isEmpty() || !ModGlobal::ExisteArchivo(ruta))
        return;
    ADODB::Recordset rs;
    rs.Open(QStringLiteral("SELECT * FROM V_MA_PUNTOS WHERE ID = ?"), cn, {Valor(IdCampania)},
            ADODB::adOpenDynamic, ADODB::adLockOptimistic);
    if (!rs.Eof()) {
        ADODB::Field logo = rs.Fields(QStringLiteral("logo"));
        ModGlobal::ArchivoACampo(logo, ruta);
        rs.Update();
    }
    rs.Close();
}

void RegistraAccionCupones(const QString &TC, const QString &IdComprobante, const QString &Complemento,
                           const QString &TipoAccion, const QString &NumeroAsiento, const QString &Periodo)
{
    // The workstation's present moment to the minute, as the log's other rows keep it.
    QDateTime minuto = QDateTime::currentDateTime();
    minuto.setTime(QTime(minuto.time().hour(), minuto.time().minute()));
    gDB_Dll().gCnn().Execute(
        QStringLiteral(
            " INSERT INTO V_MV_CPTEACCIONES (TC, IdComprobante, IdComplemento, Tipo_accion, FECHAHORA, "
            "Usuario, PC, SYSTEMUSER, NUMEROASIENTO, Tipo_Reg, Periodo) VALUES (?, ?, ?, ?, ?, ?, ?, ?, "
            "?, 'CUPO', ?)"),
        QList<Valor>{Valor(ToziJix2::CodigoTipoComprobante(TC)), Valor(IdComprobante),
                     Valor(std::int64_t(Valor::Val(Complemento))), Valor(TipoAccion), Valor(minuto),
                     Valor(ModGlobal::gUsuarioLogeado), Valor(ToziJix2::NombreMaquina()),
                     Valor(ToziJix2::NombreEjecutable()), Valor(std::int64_t(Valor::Val(NumeroAsiento))),
                     Valor(Periodo.isEmpty() ? QStringLiteral("0") : Periodo)});
}

void ImprimeCuponesDescuento(const QString &TC, const QString &IdComprobante, bool Prueba,
                             Ventas::OperadorGrabacion &operador)
{
    if (ModGlobal::Cfg(QStringLiteral("USA_CUPONES_DESCUENTO")) != u"SI")
        return;
    const std::optional<Campania> c = BuscaCampania(TC, IdComprobante);
    if (!c)
        return;
    int registrados = 0;
    for (int i = 1; i <= c->cantidad; ++i) {
        if (i == 1) {
            try {
                ActualizaLogoCampania(c->id);
            } catch (const ErrorVB &) {
                // The logo stays as it was; the coupons go on.
            }
        }
        std::optional<std::int64_t> id;
        try {
            id = RegistraCupon(*c, IdComprobante.left(4), Prueba);
        } catch (const ErrorVB &e) {
            operador.Mensaje(QStringLiteral("No se pudo registrar el cupón de descuento: ") + e.Description,
                             vbInformation, QStringLiteral("Aviso"));
            break;
        }
        if (!id) // the campaign's numbers ran out meanwhile
            break;
        ++registrados;
        try {
            imprimirCupon(*c, *id, Prueba);
        } catch (const ErrorVB &e) {
            operador.Mensaje(QStringLiteral("No se pudo imprimir el cupón de descuento: ") + e.Description,
                             vbInformation, QStringLiteral("Aviso"));
        }
    }
    try {
        RegistraAccionCupones(TC, IdComprobante, QStringLiteral("0"), QStringLiteral("I"),
                              QString::number(c->id), QString::number(registrados));
    } catch (const ErrorVB &) {
        // The log row is not reported.
    }
}

} // namespace ModPuntos
