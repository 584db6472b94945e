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

// The statement that inserts one row into `tabla` unless a row meets `existe`.
QString siFalta(const QString &tabla, const QStringList &columnas, const QStringList &valores,
                const QString &existe)
{
    return QStringLiteral("INSERT INTO %1 (%2) SELECT %3 WHERE NOT EXISTS (SELECT 1 FROM %1 WHERE %4)")
        .arg(tabla, columnas.join(QStringLiteral(", ")), valores.join(QStringLiteral(", ")), existe);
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
    {"TK", "Ticket", "D", "S", "ABC"},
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
constexpr Codigo CondicionesIva[] = {
    {"1", "RESPONSABLE INSCRIPTO"},
    {"3", "CONSUMIDOR FINAL"},
    {"5", "RESPONSABLE MONOTRIBUTO"},
    {"7", "EXENTO"},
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
    {"EQU_CBCT", "CB"},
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
    for (const Codigo &c : CondicionesIva)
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

QList<Migracion> delPrograma()
{
    return {
        {1,
         QStringLiteral("Tipos de comprobante de venta con sus talonarios, condiciones de IVA, documentos, "
                        "provincias, unidades, moneda, condición contado, motivo de venta, alícuota de IVA, "
                        "equivalencias contables y caja en efectivo"),
         version1()},
    };
}

} // namespace

const QList<Migracion> &datosDeReferencia()
{
    static const QList<Migracion> todos = delPrograma();
    return todos;
}

} // namespace Esquema
