// The road of a company that starts from nothing: its database holds what the program's schema step
// gives every company (the tables, the reference data with the basic accounting of a company that
// has none) and what the company enters itself: its VAT condition and the dates it operates on, one
// customer and two articles with their prices. The program creates its administrator and opens the
// sales form; a cash invoice B typed there saves with its receipt, the sale's entry, the collection
// entry on the basic accounts and the application, as on the demo company.
#include "document/grilla/columnas_grilla.h"
#include "platform/moneda.h"
#include "recorrido/programa_prueba.h"
#include "schema/esquema.h"

#include <QDate>
#include <QLineEdit>
#include <utility>

namespace {

using namespace recorrido;
using Esquema::literal;

// The company's own final consumer (invoice letter B) and its two articles, at 21 %.
const QString ClienteDeLaEmpresa = QStringLiteral("C100");
struct Articulo {
    const char *codigo;
    const char *descripcion;
    int precio; // list price without VAT
    int cantidad;
};
constexpr Articulo Articulos[] = {{"A10", "YERBA MATE 1 KG", 3200, 3}, {"A20", "AZUCAR 1 KG", 1100, 2}};

class EmpresaNuevaFactura : public VentasEnDemo {
protected:
    // What the program does to an empty database, before the administrator.
    Partida partida() const override { return Partida::Aplicada; }
    void llenarBase(ADODB::Connection &cn) override { datosPropios(cn); }

    // The company's own settings and master data, as its configuration and maintenance windows enter
    // them, in the stored form the demo company writes its own: codes of code tables right-aligned in
    // 4 characters, articles in 25.
    static void datosPropios(ADODB::Connection &cn)
    {
        // A registered taxpayer that issues from the first day of last year on, with the names of
        // its price class and the warehouse and stock motive its sales move the stock with.
        const int anio = QDate::currentDate().year();
        const std::pair<QString, QString> ajustes[] = {
            {QStringLiteral("CONDIVAEMPRESA"), QStringLiteral("1")},
            {QStringLiteral("FECHAOPERDESDE"), QStringLiteral("01/01/%1").arg(anio - 1)},
            {QStringLiteral("FECHAOPERHASTA"), QStringLiteral("31/12/%1").arg(anio + 1)},
            {QStringLiteral("NOM_PCLASE1"), QStringLiteral("PRECIO DE LISTA")},
            {QStringLiteral("DEPOSITODEFAULT"), QStringLiteral("1")},
            {QStringLiteral("MOTIVOSTOCKDEFAULT"), QStringLiteral("VTA")},
        };
        for (const auto &[clave, valor] : ajustes)
            cn.Execute(QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, PoliticaNegocio) "
                                      "VALUES ('DATOS', %1, %2, 0)")
                           .arg(literal(clave), literal(valor)));
        cn.Execute(
            QStringLiteral("INSERT INTO V_TA_DEPOSITO (IDDEPOSITO, DESCRIPCION) VALUES ('1', 'DEPOSITO')"));
        cn.Execute(QStringLiteral(
            "INSERT INTO V_TA_MotivoStock (IdMotivoStock, DESCRIPCION) VALUES ('VTA', 'VENTAS')"));
        // The customer: a final consumer with an identity card, of the cash sale condition, price
        // class 1 and the general sales motive.
        cn.Execute(
            QStringLiteral(
                "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, TIPOVISTA) VALUES (%1, 'GARCIA ROBERTO', 'CL')")
                .arg(literal(ClienteDeLaEmpresa)));
        cn.Execute(
            QStringLiteral("INSERT INTO MA_CUENTASADIC (CODIGO, ZONA, Calle, Numero, Localidad, CPostal, "
                           "Provincia, Documento_Tipo, Numero_Documento, Iva, IDCOND_CPRA_VTA, Clase, "
                           "IdMotivoVta, CONTACTO) "
                           "VALUES (%1, 'CENTRO', 'SAN LORENZO', '850', 'SANTA FE', '3000', '  21', "
                           "'  96', '31222333', '   3', '   1', 1, '   1', 'Roberto Garcia')")
                .arg(literal(ClienteDeLaEmpresa)));
        for (const Articulo &a : Articulos) {
            const QString codigo = literal(QString::fromLatin1(a.codigo).rightJustified(25, u' '));
            cn.Execute(
                QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, SUSPENDIDO, "
                               "SUSPENDIDOV, UsaLote, UsaSerie, EnComodato, NO_CONTROLA_STOCK, IDUNIDAD, "
                               "UD_STOCK, TasaIVA, Exento, COSTO, PRECIO1) "
                               "VALUES (%1, %2, 0, 0, 0, 0, 0, 0, '  UN', '  UN', 21, 0, %3, %4)")
                    .arg(codigo, literal(QString::fromLatin1(a.descripcion)))
                    .arg(a.precio / 2)
                    .arg(a.precio));
            cn.Execute(
                QStringLiteral("INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, TIPOLISTA, COSTO, PRECIO1) "
                               "VALUES ('   1', %1, 'V', %2, %3)")
                    .arg(codigo)
                    .arg(a.precio / 2)
                    .arg(a.precio));
        }
    }

    static Moneda total()
    {
        return totalAl21(
            {{Articulos[0].cantidad, Articulos[0].precio}, {Articulos[1].cantidad, Articulos[1].precio}});
    }
};

TEST_F(EmpresaNuevaFactura, FacturaBDeContadoConSuReciboYSusAsientos)
{
    f = &abrirVentas();
    elegirTipo(QStringLiteral("Factura"));
    elegirCliente(ClienteDeLaEmpresa);
    EXPECT_EQ(campo("LETRA")->text(), QStringLiteral("B"));
    const QString id = campo("SUCURSAL")->text() + campo("NUMERO")->text() + campo("LETRA")->text();
    int fila = 0;
    for (const Articulo &a : Articulos)
        lineaArticulo(++fila, a.codigo, a.cantidad);
    grabar(pagarEnEfectivo);
    EXPECT_TRUE(operador.inesperadas().isEmpty());
    EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();
    ASSERT_EQ(id, QStringLiteral("000100000001B"));

    // The header of the invoice and its receipt, each of the total.
    EXPECT_EQ(
        importe(QStringLiteral("SELECT IMPORTE FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '%1' AND "
                               "CUENTA = '%2'")
                    .arg(id, ClienteDeLaEmpresa)),
        total());
    const auto recibo =
        filas(QStringLiteral("SELECT IMPORTE FROM V_MV_CPTE WHERE TC = 'CBCT' AND CUENTA = '%1'")
                  .arg(ClienteDeLaEmpresa));
    ASSERT_EQ(recibo.size(), 1);
    EXPECT_EQ(Moneda::desdeDouble(recibo[0][QStringLiteral("IMPORTE")].CDbl()), total());

    // The sale's entry: balanced, the customer debited with the total, the sales and the VAT debit
    // credited on the basic accounts. Both entries go under period 1, that of a date no fiscal year
    // encloses (the company has entered none).
    const QString venta =
        QStringLiteral("TC = 'FC' AND SUCURSAL = '0001' AND NUMERO = '00000001' AND LETRA = 'B'");
    const QString cobranza = QStringLiteral("TC = 'CBCT'");
    EXPECT_EQ(
        importe(QStringLiteral("SELECT SUM(CASE WHEN [DEBE-HABER] = 'D' THEN IMPORTE ELSE -IMPORTE END) "
                               "FROM MV_ASIENTOS WHERE ") +
                venta),
        Moneda());
    const auto lineas =
        filas(QStringLiteral("SELECT PERIODO FROM MV_ASIENTOS WHERE (%1) OR (%2)").arg(venta, cobranza));
    EXPECT_GE(lineas.size(), 4);
    for (const Fila &r : lineas)
        EXPECT_EQ(r[QStringLiteral("PERIODO")].CLng(), 1);
    EXPECT_EQ(saldo(ClienteDeLaEmpresa, venta), total());
    EXPECT_EQ(saldo(QStringLiteral("4.1.01"), venta), -Moneda::desdeDouble(3 * 3200 + 2 * 1100));
    EXPECT_EQ(saldo(QStringLiteral("2.1.01"), venta), -Moneda::desdeDouble((3 * 3200 + 2 * 1100) * 0.21));

    // The collection entry: the cash account debited, the customer credited; the receipt applied to
    // the invoice, so the customer owes nothing.
    EXPECT_EQ(saldo(QStringLiteral("1.1.01"), cobranza), total());
    EXPECT_EQ(saldo(ClienteDeLaEmpresa, cobranza), -total());
    EXPECT_EQ(saldo(ClienteDeLaEmpresa, QStringLiteral("1 = 1")), Moneda());
    esperaReciboAplicado(id, total());
}

} // namespace
