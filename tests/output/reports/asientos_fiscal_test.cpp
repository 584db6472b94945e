// The fiscal printer settings file of the workstation, and the print of a document's accounting
// entries through the accounting subsystem's routine (on the engine of this run).
#include "output/reports/asientos_comprobante.h"
#include "output/reports/impresora_fiscal.h"

#include "document/servicios/impresora_comprobante.h"
#include "document/stock/stock_insumos.h"
#include "platform/ini.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using ModGlobal::gImpresoraFiscal;
using ModGlobal::RegistroImpresoraFiscal;

// A record of Printers.Fis: blanks, with the given fields at their offsets.
QByteArray registro(const QByteArray &clave, const QByteArray &modelo, const QByteArray &puerto = {},
                    const QByteArray &anchoItem = {})
{
    QByteArray r(RegistroImpresoraFiscal::Largo, ' ');
    r.replace(0, clave.size(), clave);
    r.replace(254, modelo.size(), modelo);
    r.replace(554, puerto.size(), puerto);
    r.replace(577, anchoItem.size(), anchoItem);
    return r;
}

class ArchivoFiscal : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(carpeta.isValid());
        Ini::fijarCarpetaPrograma(carpeta.path());
        estacion = Ini::aAnsi(ModGlobal::ClaveEstacionImpresion());
    }
    void TearDown() override { Ini::fijarCarpetaPrograma({}); }
    void escribir(const QByteArray &contenido)
    {
        QFile f(QDir(carpeta.path()).filePath(QStringLiteral("Printers.Fis")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenido);
    }
    bool leer()
    {
        bool hallado = false;
        ModGlobal::LeeImpresoraFiscal(hallado);
        return hallado;
    }
    QTemporaryDir carpeta;
    QByteArray estacion;
};

TEST_F(ArchivoFiscal, RegistroDeLaEstacion)
{
    // No file: nothing found, and no file is made.
    EXPECT_FALSE(leer());
    EXPECT_FALSE(QFile::exists(QDir(carpeta.path()).filePath(QStringLiteral("Printers.Fis"))));

    // 1,200 bytes hold two records; the second is the workstation's, its key in lower case padded
    // with NUL bytes.
    QByteArray clave = estacion.toLower();
    clave.append(QByteArray(10, '\0'));
    escribir(registro("OTRA|PC", "EPSON TMU950 F") + registro(clave, "Epson TM - T900FA", "COM3 ") +
             QByteArray(30, 'x'));
    EXPECT_TRUE(leer());
    EXPECT_EQ(ModGlobal::LimpiaTextoFijo(gImpresoraFiscal.Modelo), QStringLiteral("Epson TM - T900FA"));
    EXPECT_EQ(gImpresoraFiscal.PuertoFiscal(), QStringLiteral("COM3"));
    EXPECT_EQ(gImpresoraFiscal.Modelo.size(), 150);

    // Of two records of the workstation the first, with an empty model, is skipped; an empty port
    // is COM1; a TM-2000 prints 20-character item lines whatever field 13 says.
    escribir(registro(estacion.toUpper(), "", "COM5") +
             registro(estacion, "EPSON TM-300 A/F / TM-2000AF", "", "40 "));
    EXPECT_TRUE(leer());
    EXPECT_EQ(gImpresoraFiscal.PuertoFiscal(), QStringLiteral("COM1"));
    EXPECT_EQ(gImpresoraFiscal.AnchoItem(), 20);
    EXPECT_EQ(
        RegistroImpresoraFiscal::desdeBytes(registro(estacion, "EPSON TMU950 F", "", "40 ")).AnchoItem(), 40);
    EXPECT_EQ(
        RegistroImpresoraFiscal::desdeBytes(registro(estacion, "EPSON TMU950 F", "", " 1 ")).AnchoItem(), 20);
    EXPECT_EQ(RegistroImpresoraFiscal::desdeBytes(registro(estacion, "X")).AnchoCliente(), 40);
}

TEST_F(ArchivoFiscal, NadaSeHallaSinRegistroEntero)
{
    const QByteArray completo = registro(estacion, "Epson TM - T900FA");
    for (const QByteArray &contenido : {completo.left(RegistroImpresoraFiscal::Largo - 1),
                                        registro("OTRA|PC", "EPSON"), registro(estacion, ""), QByteArray()}) {
        escribir(contenido);
        EXPECT_FALSE(leer()) << contenido.size();
    }
    // The flag found is never put back to false.
    escribir(QByteArray());
    bool hallado = true;
    ModGlobal::LeeImpresoraFiscal(hallado);
    EXPECT_TRUE(hallado);
}

// ---- Entries of an accounting document ----------------------------------------------------------

struct Pedido {
    std::string TC, Sucursal, Numero, Letra, Mes, NumeroAsiento, Periodo;
    bool CentroCosto, Pantalla, Mm80;
    bool operator==(const Pedido &) const = default;
};

class AsientosDelComprobante : public prueba::ConEsquema {
protected:
    void SetUp() override
    {
        ConEsquema::SetUp();
        ast::fijarImprimeAsiento([this](const QString &TC, const QString &Sucursal, const QString &Numero,
                                        const QString &Letra, const QString &Mes,
                                        const QString &NumeroAsiento, const Valor &Periodo, bool CentroCosto,
                                        bool Pantalla, bool Mm80) {
            pedidos.append({TC.toStdString(), Sucursal.toStdString(), Numero.toStdString(),
                            Letra.toStdString(), Mes.toStdString(), NumeroAsiento.toStdString(),
                            Periodo.textoNoNulo().toStdString(), CentroCosto, Pantalla, Mm80});
        });
    }
    void linea(const char *tc, const char *numero, int mes, int asiento, int periodo, const QDateTime &fecha)
    {
        db->gCnn().Execute(
            QStringLiteral("INSERT INTO MV_ASIENTOS (TC, SUCURSAL, NUMERO, LETRA, Mes_Operativo, "
                           "[Numero Asiento], PERIODO, Fecha) VALUES (?, '0001', ?, 'A', ?, ?, ?, ?)"),
            {Valor(QString::fromLatin1(tc)), Valor(QString::fromLatin1(numero)), Valor(qint64(mes)),
             Valor(qint64(asiento)), Valor(qint64(periodo)), Valor(fecha)});
    }
    QList<Pedido> pedidos;
};

TEST_F(AsientosDelComprobante, CadaAsientoDeLaFechaEnPantalla)
{
    const QDate dia(2024, 3, 15);
    linea("NCPE", "00000123", 3, 10, 2024, QDateTime(dia, QTime(0, 0)));
    linea("NCPE", "00000123", 3, 10, 2024, QDateTime(dia, QTime(0, 0)));
    linea("NCPE", "00000123", 4, 11, 2024, QDateTime(dia, QTime(0, 0)));
    linea("NCPE", "00000123", 5, 12, 2024, QDateTime(dia.addDays(1), QTime(0, 0)));
    linea("NCPE", "00000124", 3, 13, 2024, QDateTime(dia, QTime(0, 0)));

    ModGlobal::ImprimeAsientosComprobante(QStringLiteral("NCPE"), QStringLiteral("000100000123A"),
                                          QStringLiteral("15/03/2024"), false);
    const QList<Pedido> esperados = {
        {"NCPE", "0001", "00000123", "A", "3", "10", "2024", false, true, false},
        {"NCPE", "0001", "00000123", "A", "4", "11", "2024", false, true, false},
    };
    EXPECT_EQ(pedidos, esperados);

    pedidos.clear();
    ModGlobal::ImprimeAsientosComprobante(QStringLiteral("NCPE"), QStringLiteral("000100000123A"),
                                          QStringLiteral("15/03/2024"), true);
    ASSERT_EQ(pedidos.size(), 2);
    EXPECT_TRUE(pedidos[0].CentroCosto && pedidos[1].CentroCosto);

    // No entry on the date: nothing; a date that is not one raises to the caller.
    pedidos.clear();
    ModGlobal::ImprimeAsientosComprobante(QStringLiteral("NCPE"), QStringLiteral("000100000123A"),
                                          QStringLiteral("01/01/2020"), false);
    EXPECT_TRUE(pedidos.isEmpty());
    EXPECT_THROW(ModGlobal::ImprimeAsientosComprobante(QStringLiteral("NCPE"),
                                                       QStringLiteral("000100000123A"),
                                                       QStringLiteral("15/03/2024' OR '1'='1"), false),
                 ErrorVB);
}

} // namespace
