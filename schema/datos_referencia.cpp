// The reference data every company needs to issue its first documents, inserted by the schema step
// after the migrations. Each statement inserts a row only where the company has none under its key
// (INSERT ... SELECT ... WHERE NOT EXISTS): a company's own rows are never changed nor doubled. The
// steps are versioned in KD_VERSION_DATOS; a later version adds a new step at the end of the list.
#include "schema/esquema.h"

#include <QStringList>

namespace Esquema {

namespace {

QString texto(const char *valor)
{
    return literal(QString::fromUtf8(valor));
}

// A right-aligned four-character code, as code tables store their codes ("   1").
QString codigo4(const char *codigo)
{
    return literal(QString::fromLatin1(codigo).rightJustified(4, u' '));
}

// The statement that inserts one row into `tabla` unless a row meets `existe`, and only `cuando`
// holds, if given.
QString siFalta(const QString &tabla, const QStringList &columnas, const QStringList &valores,
                const QString &existe, const QString &cuando = QString())
{
    QString sql =
        QStringLiteral("INSERT INTO %1 (%2) SELECT %3 WHERE NOT EXISTS (SELECT 1 FROM %1 WHERE %4)")
            .arg(tabla, columnas.join(QStringLiteral(", ")), valores.join(QStringLiteral(", ")), existe);
    if (!cuando.isEmpty())
        sql += QStringLiteral(" AND ") + cuando;
    return sql;
}

// A row of a code table keyed by its right-aligned code.
QString codigoSiFalta(const char *tabla, const char *columnaCodigo, const char *columnaDescripcion,
                      const char *codigo, const char *descripcion)
{
    const QString cod = codigo4(codigo);
    return siFalta(QString::fromLatin1(tabla),
                   {QString::fromLatin1(columnaCodigo), QString::fromLatin1(columnaDescripcion)},
                   {cod, texto(descripcion)},
                   QString::fromLatin1(columnaCodigo) + QStringLiteral(" = ") + cod);
}

// A setting of group DATOS, unless the key is there (settings are found by their key alone).
QString ajusteSiFalta(const char *clave, const char *valor)
{
    return siFalta(QStringLiteral("TA_CONFIGURACION"),
                   {QStringLiteral("GRUPO"), QStringLiteral("CLAVE"), QStringLiteral("VALOR"),
                    QStringLiteral("PoliticaNegocio")},
                   {QStringLiteral("'DATOS'"), texto(clave), texto(valor), QStringLiteral("0")},
                   QStringLiteral("CLAVE = ") + texto(clave));
}

// A sales document type: its code (stored trimmed), description, side of the customer's account
// ("D", "H" or none), stock direction ("S" out, "E" in, or none) and letters. Book 1, numbered in
// point of sale 0001 for each letter from number 1 up to 99999999, a number the operator does not
// change. The books are found by the point of sale of letter A whatever the letter, so that column
// is set for the X-only types too.
struct Tipo {
    const char *codigo;
    const char *descripcion;
    const char *debeHaber;
    const char *es;
    const char *letras;
};

constexpr Tipo TiposDeVenta[] = {
    {"FC", "Factura", "D", "S", "ABC"},
    {"NC", "Nota de Crédito", "H", "E", "ABC"},
    {"ND", "Nota de Débito", "D", nullptr, "ABC"},
    // The fiscal printer issues a ticket of letter A under X: both books.
    {"TK", "Ticket", "D", "S", "ABCX"},
    {"TKFC", "Ticket Factura", "D", "S", "ABC"},
    {"RM", "Remito", nullptr, "S", "X"},
    {"NP", "Nota de Pedido", nullptr, nullptr, "X"},
    {"PR", "Presupuesto", nullptr, nullptr, "X"},
    {"REC", "Recepción de Equipo", nullptr, nullptr, "X"},
    {"OT", "Orden de Trabajo", nullptr, nullptr, "X"},
    // The receipts of documents paid on the spot, and of proformas.
    {"CBCT", "Recibo Contado", "H", nullptr, "ABC"},
    {"CBFP", "Recibo de Proforma", "H", nullptr, "ABCX"},
};

QString tipoSiFalta(const Tipo &t)
{
    const auto nulo = [](const char *v) { return v ? texto(v) : QStringLiteral("NULL"); };
    QStringList columnas = {QStringLiteral("CODIGO"),      QStringLiteral("TALONARIO"),
                            QStringLiteral("DESCRIPCION"), QStringLiteral("SISTEMA"),
                            QStringLiteral("DEBEHABER"),   QStringLiteral("ES"),
                            QStringLiteral("LETRAS"),      QStringLiteral("ModificaNumeracion")};
    QStringList valores = {
        texto(t.codigo),   QStringLiteral("1"), texto(t.descripcion), QStringLiteral("'ventas'"),
        nulo(t.debeHaber), nulo(t.es),          texto(t.letras),      QStringLiteral("'NO'")};
    QString letras = QString::fromLatin1(t.letras);
    if (!letras.contains(u'A'))
        letras.prepend(u'A');
    for (const QChar l : letras) {
        for (const char *sufijo : {"_SUC_DEFAULT", "_ULTIMO_NRO", "_NRO_DESDE"}) {
            columnas << l + QLatin1String(sufijo);
            valores << QStringLiteral("1");
        }
        columnas << l + QStringLiteral("_NRO_HASTA");
        valores << QStringLiteral("99999999");
    }
    // A type the company has, in any of its books, is the company's.
    return siFalta(QStringLiteral("V_TA_CPTE"), columnas, valores,
                   QStringLiteral("CODIGO = ") + texto(t.codigo));
}

struct Codigo {
    const char *codigo;
    const char *descripcion;
};

// The VAT conditions the invoice letter and the accounting entry tell apart by their numbers.
constexpr Codigo CodigosCondicionesIva[] = {
    {"1", "RESPONSABLE INSCRIPTO"},   {"3", "CONSUMIDOR FINAL"},     {"4", "EXENTO"},
    {"5", "RESPONSABLE MONOTRIBUTO"}, {"7", "CLIENTE DEL EXTERIOR"},
};

// Identity documents, by the tax agency's codes.
constexpr Codigo TiposDocumento[] = {
    {"80", "CUIT"}, {"86", "CUIL"},      {"87", "CDI"}, {"89", "LE"},
    {"90", "LC"},   {"94", "PASAPORTE"}, {"96", "DNI"}, {"99", "SIN IDENTIFICAR"},
};

// The 24 jurisdictions of the country.
constexpr Codigo Provincias[] = {
    {"1", "BUENOS AIRES"},
    {"2", "CIUDAD DE BUENOS AIRES"},
    {"3", "CATAMARCA"},
    {"4", "CORDOBA"},
    {"5", "CORRIENTES"},
    {"6", "CHACO"},
    {"7", "CHUBUT"},
    {"8", "ENTRE RIOS"},
    {"9", "FORMOSA"},
    {"10", "JUJUY"},
    {"11", "LA PAMPA"},
    {"12", "LA RIOJA"},
    {"13", "MENDOZA"},
    {"14", "MISIONES"},
    {"15", "NEUQUEN"},
    {"16", "RIO NEGRO"},
    {"17", "SALTA"},
    {"18", "SAN JUAN"},
    {"19", "SAN LUIS"},
    {"20", "SANTA CRUZ"},
    {"21", "SANTA FE"},
    {"22", "SANTIAGO DEL ESTERO"},
    {"23", "TIERRA DEL FUEGO"},
    {"24", "TUCUMAN"},
};

// Units of measure; their codes are texts, right-aligned like every code of a code table.
constexpr Codigo Unidades[] = {
    {"UN", "UNIDAD"},         {"KG", "KILOGRAMO"},    {"GR", "GRAMO"}, {"LT", "LITRO"},   {"MT", "METRO"},
    {"M2", "METRO CUADRADO"}, {"M3", "METRO CUBICO"}, {"CJ", "CAJA"},  {"DOC", "DOCENA"}, {"PAR", "PAR"},
};

struct Ajuste {
    const char *clave;
    const char *valor;
};

constexpr Ajuste Ajustes[] = {
    // The general VAT rate, in percent.
    {"PIVA", "21"},
    // The payment means the totals dialog proposes for a document paid on the spot: the optional
    // code of the cash account below.
    {"MedioDePagoContado", "EF"},
    // The accounting type each sales type and the cash receipt post their entries under.
    {"EQU_FC", "FC"},
    {"EQU_NC", "NC"},
    {"EQU_ND", "ND"},
    {"EQU_TK", "TK"},
    {"EQU_TKFC", "TKFC"},
    {"EQU_CBCT", "CBCT"},
};

// The cash account: the payment means "EF" (cash) of the payment grid and of the receipt. Added
// only when the chart has no account under that code nor an account that is already the cash
// payment means.
QString cajaSiFalta()
{
    return siFalta(QStringLiteral("MA_CUENTAS"),
                   {QStringLiteral("CODIGO"), QStringLiteral("DESCRIPCION"), QStringLiteral("CodigoOpcional"),
                    QStringLiteral("MedioDePago")},
                   {texto("1.1.01"), texto("CAJA"), texto("EF"), texto("EF")},
                   QStringLiteral("CODIGO = ") + texto("1.1.01") +
                       QStringLiteral(" OR LTRIM(RTRIM(CodigoOpcional)) = ") + texto("EF"));
}

QString version1()
{
    QStringList s;
    for (const Tipo &t : TiposDeVenta)
        s << tipoSiFalta(t);
    for (const Codigo &c : CodigosCondicionesIva)
        s << codigoSiFalta("TA_CONDIVA", "CODIGO", "DESCRIPCION", c.codigo, c.descripcion);
    for (const Codigo &c : TiposDocumento)
        s << codigoSiFalta("TA_TIPODOCUMENTO", "CODIGO", "DESCRIPCION", c.codigo, c.descripcion);
    for (const Codigo &c : Provincias)
        s << codigoSiFalta("TA_ESTADOS", "CODIGO", "DESCRIPCION", c.codigo, c.descripcion);
    for (const Codigo &c : Unidades)
        s << codigoSiFalta("V_TA_Unidad", "IdUnidad", "DESCRIPCION", c.codigo, c.descripcion);
    // The local currency, the cash sale condition (due the same day, for sales and purchases) and a
    // general sales motive.
    s << codigoSiFalta("TA_MONEDAS", "CODIGO", "DESCRIPCION", "1", "PESOS");
    s << siFalta(QStringLiteral("V_TA_Cpra_Vta"),
                 {QStringLiteral("IDCOND_CPRA_VTA"), QStringLiteral("DESCRIPCION"),
                  QStringLiteral("CantidadDias"), QStringLiteral("HabilitadoPara")},
                 {codigo4("1"), texto("CONTADO"), QStringLiteral("0"), texto("VC")},
                 QStringLiteral("IDCOND_CPRA_VTA = ") + codigo4("1"));
    s << codigoSiFalta("V_TA_MotivoVta", "IdMotivoVta", "DESCRIPCION", "1", "VENTAS GENERALES");
    for (const Ajuste &a : Ajustes)
        s << ajusteSiFalta(a.clave, a.valor);
    s << cajaSiFalta();
    return s.join(QStringLiteral("\nGO\n"));
}

// The basic accounting of a company that has none: the accounts its sales entry and the collection
// entry of its cash receipts post to, by sales motive 1 for each VAT condition, the company's VAT
// and withholding accounts, and the sales and cash sub-journals of the accounting types (the EQU_
// settings above). A company that has configured any of it (a motive's accounts, its VAT accounts or
// the sub-journal of a type) keeps its own and gets nothing of this.
struct Cuenta {
    const char *codigo;
    const char *descripcion;
};

constexpr Cuenta RetencionIva{"1.1.05", "RETENCIONES DE IVA SUFRIDAS"};
constexpr Cuenta RetencionIngresosBrutos{"1.1.06", "RETENCIONES DE INGRESOS BRUTOS SUFRIDAS"};
constexpr Cuenta RetencionGanancias{"1.1.07", "RETENCIONES DE GANANCIAS SUFRIDAS"};
constexpr Cuenta IvaDebito{"2.1.01", "IVA DEBITO FISCAL"};
constexpr Cuenta VentaMercaderias{"4.1.01", "VENTAS DE MERCADERIAS"};
constexpr Cuenta VentaServicios{"4.1.02", "VENTAS DE SERVICIOS"};
constexpr Cuenta OtrasVentas{"4.1.03", "OTROS INGRESOS POR VENTAS"};
constexpr Cuenta VentasExentas{"4.1.04", "VENTAS EXENTAS"};
constexpr Cuenta Descuentos{"5.1.01", "DESCUENTOS OTORGADOS"};
constexpr Cuenta CostoMercaderias{"5.1.02", "COSTO DE MERCADERIAS VENDIDAS"};

constexpr Cuenta CuentasBasicas[] = {
    RetencionIva,     RetencionIngresosBrutos, RetencionGanancias, IvaDebito,
    VentaMercaderias, VentaServicios,          OtrasVentas,        VentasExentas,
    Descuentos,       CostoMercaderias,
};

// The VAT conditions whose sales carry no VAT, the exempt customer and the export: all their lines go
// to the exempt sales account.
bool sinIva(const char *codigo)
{
    return qstrcmp(codigo, "4") == 0 || qstrcmp(codigo, "7") == 0;
}

struct Subdiario {
    const char *tipo; // the accounting type
    const char *subdiario;
};

constexpr Codigo CodigosSubdiarios[] = {{"VTA", "VENTAS"}, {"CAJ", "CAJA"}};
constexpr Subdiario SubdiariosDeTipos[] = {{"FC", "VTA"}, {"NC", "VTA"},   {"ND", "VTA"},
                                           {"TK", "VTA"}, {"TKFC", "VTA"}, {"CBCT", "CAJ"}};

// The step decides once, before inserting anything, whether the company has an accounting
// configuration of its own: each insert below fills one of the tables the decision reads. The
// decision is kept in a table that lives only inside the step's transaction.
const char *const Decision = "KD_PASO_CONTABILIDAD";

QString contabilidadBasica()
{
    const QString decision = QString::fromLatin1(Decision);
    const QString sinConfiguracion = QStringLiteral("EXISTS (SELECT 1 FROM %1)").arg(decision);
    // The statement that inserts the row unless its key is there, when the company has no
    // configuration.
    const auto basica = [&](const char *tabla, const QStringList &columnas, const QStringList &valores,
                            const QString &clave) {
        return siFalta(QString::fromLatin1(tabla), columnas, valores, clave, sinConfiguracion);
    };
    const auto cuenta = [](const Cuenta &c) { return texto(c.codigo); };

    QStringList s;
    s << QStringLiteral("CREATE TABLE %1 (APLICA int NOT NULL)").arg(decision);
    s << QStringLiteral("INSERT INTO %1 (APLICA) SELECT 1 WHERE NOT EXISTS (SELECT 1 FROM V_TA_Input_Vadoza) "
                        "AND NOT EXISTS (SELECT 1 FROM TA_CUENTASIVA) "
                        "AND NOT EXISTS (SELECT 1 FROM MA_SUBDIARIOSCOMPROBANTES)")
             .arg(decision);
    for (const Cuenta &c : CuentasBasicas)
        s << basica("MA_CUENTAS", {QStringLiteral("CODIGO"), QStringLiteral("DESCRIPCION")},
                    {cuenta(c), texto(c.descripcion)}, QStringLiteral("CODIGO = ") + cuenta(c));
    // The general sales motive of the first step, for each of its VAT conditions.
    const QString motivo = codigo4("1");
    for (const Codigo &c : CodigosCondicionesIva) {
        const bool exenta = sinIva(c.codigo);
        const QString condicion = codigo4(c.codigo);
        s << basica("V_TA_Input_Vadoza",
                    {QStringLiteral("IdMotivoVta"), QStringLiteral("CondIva"), QStringLiteral("Servicios"),
                     QStringLiteral("Repuestos"), QStringLiteral("Otros"), QStringLiteral("DFI_IVARI"),
                     QStringLiteral("V_DFI_DESCUENTO"), QStringLiteral("COSTO_MERCADERIA")},
                    {motivo, condicion, cuenta(exenta ? VentasExentas : VentaServicios),
                     cuenta(exenta ? VentasExentas : VentaMercaderias),
                     cuenta(exenta ? VentasExentas : OtrasVentas), cuenta(IvaDebito), cuenta(Descuentos),
                     cuenta(CostoMercaderias)},
                    QStringLiteral("IdMotivoVta = %1 AND CondIva = %2").arg(motivo, condicion));
    }
    // The company's one row of VAT and withholding accounts.
    s << basica("TA_CUENTASIVA",
                {QStringLiteral("DFI_IVARI"), QStringLiteral("DFI_IVACF"), QStringLiteral("DFI_IVARM"),
                 QStringLiteral("V_DFI_DESCUENTO"), QStringLiteral("CB_RETIVA"), QStringLiteral("CB_RETIB"),
                 QStringLiteral("CB_RETGAN"), QStringLiteral("CB_DESCUENTO")},
                {cuenta(IvaDebito), cuenta(IvaDebito), cuenta(IvaDebito), cuenta(Descuentos),
                 cuenta(RetencionIva), cuenta(RetencionIngresosBrutos), cuenta(RetencionGanancias),
                 cuenta(Descuentos)},
                QStringLiteral("1 = 1"));
    for (const Codigo &d : CodigosSubdiarios)
        s << basica("MA_SUBDIARIOS", {QStringLiteral("CODIGO"), QStringLiteral("DESCRIPCION")},
                    {texto(d.codigo), texto(d.descripcion)}, QStringLiteral("CODIGO = ") + texto(d.codigo));
    for (const Subdiario &t : SubdiariosDeTipos)
        s << basica("MA_SUBDIARIOSCOMPROBANTES", {QStringLiteral("TC"), QStringLiteral("Subdiario")},
                    {texto(t.tipo), texto(t.subdiario)}, QStringLiteral("TC = ") + texto(t.tipo));
    s << QStringLiteral("DROP TABLE %1").arg(decision);
    return s.join(QStringLiteral("\nGO\n"));
}

// The rounding account of the sales entry: a sale whose entry is off by a cent or so closes the
// difference on it (the save stops when no account is configured). A company on the basic
// accounting of step 2 gets the account beside the discounts and the setting naming it; a company
// that configured an account for the rounding line (its own, or the discounts account it falls back
// on) or an accounting of its own keeps what it has.
constexpr Cuenta Redondeo{"5.1.03", "REDONDEOS"};

QString cuentaDeRedondeo()
{
    const QString basica = QStringLiteral("EXISTS (SELECT 1 FROM MA_CUENTAS WHERE CODIGO = %1 AND "
                                          "DESCRIPCION = %2)")
                               .arg(texto(Descuentos.codigo), texto(Descuentos.descripcion));
    const QString sinCuenta = QStringLiteral("NOT EXISTS (SELECT 1 FROM TA_CONFIGURACION WHERE CLAVE IN "
                                             "('CompraCuentaRedondeo', 'CuentaDesCuentosOtorgados') AND "
                                             "LTRIM(RTRIM(VALOR)) <> '')");
    const QString cuando = basica + QStringLiteral(" AND ") + sinCuenta;
    QStringList s;
    s << siFalta(QStringLiteral("MA_CUENTAS"), {QStringLiteral("CODIGO"), QStringLiteral("DESCRIPCION")},
                 {texto(Redondeo.codigo), texto(Redondeo.descripcion)},
                 QStringLiteral("CODIGO = ") + texto(Redondeo.codigo), cuando);
    s << siFalta(QStringLiteral("TA_CONFIGURACION"),
                 {QStringLiteral("GRUPO"), QStringLiteral("CLAVE"), QStringLiteral("VALOR"),
                  QStringLiteral("PoliticaNegocio")},
                 {QStringLiteral("'DATOS'"), texto("CompraCuentaRedondeo"), texto(Redondeo.codigo),
                  QStringLiteral("0")},
                 QStringLiteral("CLAVE = ") + texto("CompraCuentaRedondeo"),
                 cuando + QStringLiteral(" AND EXISTS (SELECT 1 FROM MA_CUENTAS WHERE CODIGO = %1 AND "
                                         "DESCRIPCION = %2)")
                              .arg(texto(Redondeo.codigo), texto(Redondeo.descripcion)));
    return s.join(QStringLiteral("\nGO\n"));
}

// The captions of a document's three sections (its tabs in the sales form, their rows in the totals
// dialog), as the sales form shows them when the company has none: a company's own captions stay.
constexpr Ajuste TitulosDeSecciones[] = {
    {"SolapaServicios", "Detalle de Servicios"},
    {"SolapaArticulos", "Detalle de Artículos"},
    {"SolapaOConceptos", "Detalle de Otros Conceptos"},
};

QString titulosDeSecciones()
{
    QStringList s;
    for (const Ajuste &a : TitulosDeSecciones)
        s << ajusteSiFalta(a.clave, a.valor);
    return s.join(QStringLiteral("\nGO\n"));
}

// The exempt customer has VAT condition 4 and gets letter B; condition 7 is the customer abroad,
// whose invoices carry letter E. A database made before condition 4 was in the reference data named
// 7 "EXENTO": the name is mended (a company's own name for it stays) and condition 4 comes in, with
// the exempt accounts of the general sales motive where the basic accounting gave condition 7 its
// row.
QString condicionExentaYExterior()
{
    QStringList s;
    s << QStringLiteral("UPDATE TA_CONDIVA SET DESCRIPCION = 'CLIENTE DEL EXTERIOR' WHERE CODIGO = %1 AND "
                        "DESCRIPCION = 'EXENTO'")
             .arg(codigo4("7"));
    s << codigoSiFalta("TA_CONDIVA", "CODIGO", "DESCRIPCION", "4", "EXENTO");
    const QString motivo = codigo4("1");
    s << QStringLiteral(
             "INSERT INTO V_TA_Input_Vadoza (IdMotivoVta, CondIva, Servicios, Repuestos, Otros, "
             "DFI_IVARI, V_DFI_DESCUENTO, COSTO_MERCADERIA) SELECT IdMotivoVta, %2, Servicios, "
             "Repuestos, Otros, DFI_IVARI, V_DFI_DESCUENTO, COSTO_MERCADERIA FROM V_TA_Input_Vadoza "
             "WHERE IdMotivoVta = %1 AND CondIva = %3 AND Servicios = %4 AND Repuestos = %4 AND "
             "Otros = %4 AND NOT EXISTS (SELECT 1 FROM V_TA_Input_Vadoza WHERE IdMotivoVta = %1 "
             "AND CondIva = %2)")
             .arg(motivo, codigo4("4"), codigo4("7"), texto(VentasExentas.codigo));
    return s.join(QStringLiteral("\nGO\n"));
}

QList<Migracion> datosDelPrograma()
{
    return {
        {1,
         QStringLiteral("Tipos de comprobante de venta con sus talonarios, condiciones de IVA, documentos, "
                        "provincias, unidades, moneda, condición contado, motivo de venta, alícuota de IVA, "
                        "equivalencias contables y caja en efectivo"),
         version1()},
        {2,
         QStringLiteral("Contabilidad básica de una empresa sin configuración contable: cuentas de ventas, "
                        "IVA, descuentos y retenciones, cuentas del motivo de venta por condición de IVA y "
                        "subdiarios de ventas y caja"),
         contabilidadBasica()},
        {3, QStringLiteral("Cuenta de redondeo del asiento de ventas en la contabilidad básica"),
         cuentaDeRedondeo()},
        {4,
         QStringLiteral("Títulos de las secciones del comprobante: servicios, artículos y otros conceptos"),
         titulosDeSecciones()},
        {5, QStringLiteral("Condición de IVA exento (4) y cliente del exterior (7)"),
         condicionExentaYExterior()},
    };
}

} // namespace

const QList<Migracion> &datosDeReferencia()
{
    static const QList<Migracion> todos = datosDelPrograma();
    return todos;
}

} // namespace Esquema
