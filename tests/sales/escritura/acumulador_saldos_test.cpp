// The running balance of the accounts and their sellers, on the engine of this run: the statements
// appended, each list run in a transaction and the rows read back; two workstations at once.
#include "sales/escritura/acumulador_saldos.h"

#include "db/modglobal_sesion.h"
#include "document/totales/clstotales.h"
#include "startup/empresa.h"
#include "support/esquema_prueba.h"
#include "support/guion_prueba.h"
#include "support/impresion_qt.h"
#include "support/otro_puesto_prueba.h"
#include "util/scripts.h"

#include <future>
#include <gtest/gtest.h>
#include <thread>

namespace {

using namespace Ventas;

class Acumulador : public prueba::ConEsquema {
protected:
    void SetUp() override
    {
        prueba::ConEsquema::SetUp();
        ModGlobal::gUsaServidorTPV = true;
        db->gCnn().Execute(
            QStringLiteral("INSERT INTO V_TA_CPTE (CODIGO, DESCRIPCION) VALUES ('FC', 'Factura')"));
        documento.cliente.cuenta = QStringLiteral("C'1");
    }
    void TearDown() override
    {
        ModGlobal::gUsaServidorTPV = false;
        prueba::ConEsquema::TearDown();
    }
    // The document's statements, run as the save runs its list.
    QStringList grabar(const char *tc, const char *total, const char *cobrado = "0")
    {
        documento.totales.total = Moneda::desdeTexto(QLatin1String(total));
        documento.totales.cobrado = Moneda::desdeTexto(QLatin1String(cobrado));
        ADODB::Guion lista{ADODB::Sentencia{}};
        ActualizaAcumulador(documento, lista, QLatin1String(tc));
        bool huboError = false;
        std::int32_t nativo = 0;
        QString ejecutado, textoError;
        ModGlobal::GActualizarDatoScript(lista, huboError, nativo, false, false, ejecutado, textoError,
                                         false);
        EXPECT_FALSE(huboError) << textoError.toStdString() << "\n"
                                << prueba::textos(lista).join(u'\n').toStdString();
        return prueba::textos(lista);
    }
    // Seller (trimmed) -> balance of the account's rows ("" the total row).
    QMap<QString, QString> saldos()
    {
        QMap<QString, QString> r;
        for (const auto &fila :
             filas(QStringLiteral("SELECT * FROM MA_CUENTAS_SALDOS WHERE cuenta = 'C''1'")))
            r.insert(fila.value(QStringLiteral("IDVENDEDOR")).textoNoNulo().trimmed(),
                     fila.value(QStringLiteral("SALDO")).CCur().texto());
        return r;
    }

    DocumentoVenta documento; // the document saved: its customer, seller and totals
};

TEST_F(Acumulador, SinServidorCentralNoAgregaNada)
{
    ModGlobal::gUsaServidorTPV = false;
    documento.totales.total = Moneda(1000);
    ADODB::Guion lista{ADODB::Sentencia{QStringLiteral("x"), {}}, ADODB::Sentencia{}};
    ActualizaAcumulador(documento, lista, QStringLiteral("FC"));
    EXPECT_EQ(prueba::textos(lista), (QStringList{QStringLiteral("x"), QString()}));
}

TEST_F(Acumulador, SumaElTotalYDescuentaLoCobradoEnLaCuentaYSuVendedor)
{
    // The first invoice of the account makes its total row; the next adds to it.
    QStringList lista = grabar("FC", "1000");
    ASSERT_EQ(lista.size(), 3);
    EXPECT_TRUE(lista[0].isEmpty() && lista[2].isEmpty());
    EXPECT_TRUE(lista[1].startsWith(QStringLiteral("MERGE INTO MA_CUENTAS_SALDOS")));
    EXPECT_EQ(saldos(), (QMap<QString, QString>{{QString(), QStringLiteral("1000")}}));
    grabar("FC", "250,5");
    EXPECT_EQ(saldos().value(QString()), QStringLiteral("1250,5"));

    // Collected in full, seller "VEND5" fitted to 4: each block adds on the total and the seller's row.
    documento.encabezado.vendedor = QStringLiteral(" VEND5 ");
    lista = grabar("FC", "1000", "1000");
    ASSERT_EQ(lista.size(), 7);
    EXPECT_TRUE(lista[3].isEmpty() && lista[6].isEmpty());
    EXPECT_TRUE(lista[4].contains(QStringLiteral("-1000 AS SALDO")));
    EXPECT_EQ(saldos(), (QMap<QString, QString>{{QString(), QStringLiteral("1250,5")},
                                                {QStringLiteral("VEND"), QStringLiteral("0")}}));
    grabar("FC", "300");
    // A credit note takes off; what is collected with it is taken off too.
    grabar("NC", "200", "50");
    EXPECT_EQ(saldos(), (QMap<QString, QString>{{QString(), QStringLiteral("1300,5")},
                                                {QStringLiteral("VEND"), QStringLiteral("50")}}));
}

TEST_F(Acumulador, UnaCuentaConVendedoresSinFilaTotalLaRecibe)
{
    db->gCnn().Execute(QStringLiteral(
        "INSERT INTO MA_CUENTAS_SALDOS (cuenta, SALDO, idvendedor) VALUES ('C''1', 50, 'V1')"));
    grabar("FC", "100");
    EXPECT_EQ(saldos(), (QMap<QString, QString>{{QString(), QStringLiteral("100")},
                                                {QStringLiteral("V1"), QStringLiteral("50")}}));
}

TEST_F(Acumulador, DosPuestosALaVezCuentanAmbos)
{
    // Another workstation adds to the same rows in a transaction still open while this one saves.
    documento.totales.total = Moneda(70);
    documento.encabezado.vendedor = QStringLiteral("V1");
    ADODB::Guion otra;
    ActualizaAcumulador(documento, otra, QStringLiteral("FC"));
    std::promise<void> escrito;
    std::thread puesto([&, cadena = base->cadena()] {
        ADODB::Connection cn;
        cn.Open(cadena);
        ADODB::Transaccion tx(cn);
        for (const ADODB::Sentencia &s : otra)
            if (!s.texto.isEmpty())
                cn.Execute(s.texto, s.valores);
        escrito.set_value();
        prueba::otroPuestoAguarda(cn);
        tx.commit();
    });
    escrito.get_future().wait();
    grabar("FC", "30");
    puesto.join();
    EXPECT_EQ(saldos(), (QMap<QString, QString>{{QString(), QStringLiteral("100")},
                                                {QStringLiteral("V1"), QStringLiteral("100")}}));
}

} // namespace
