// The viewer's «&Ver / Imprimir» and spreadsheet buttons offscreen, on the engine of this run: the
// selected document's work table and report on screen through recording print hooks, the message
// with no row selected, and the whole list on a landscape sheet read back from the workbook.
#include "visor_prueba.h"

#include "platform/ini.h"
#include "platform/tozijix2.h"
#include "support/dialogos_prueba.h"
#include "util/listview_reporte.h"
#include "viewer/acciones_ordenes.h"
#include "viewer/frmfcrmpendientes.h"
#include "viewer/impresion_visor.h"
#include "viewer/visor_filas.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

using namespace Visor;

QStringList g_hojasAbiertas;

class ImpresionVisor : public prueba::ConVisor {
protected:
    void SetUp() override
    {
        ConVisor::SetUp();
        Ini::fijarCarpetaPrograma(programa.path());
        m_fin = FrmFCRmPendientes::fijarFinDelPrograma([] {});
        usuario(QStringLiteral("ANA"), QString(), false, QStringLiteral("s3creta"));
        ModGlobal::gUsuarioLogeado = QStringLiteral("ANA");
        ModGlobal::gClaveUsuario = QStringLiteral("s3creta");
        fijarGeneraAuxiliarComprobante([this](const QString &TC, const QString &Suc, const QString &Nro,
                                              const QString &Letra, const QString &Complemento, int Opcion) {
            pedidos << QStringLiteral("tabla %1 %2 %3 %4 %5 %6")
                           .arg(TC, Suc, Nro, Letra, Complemento)
                           .arg(Opcion);
        });
        fijarImprimirComprobante([this](const QString &TC, const QString &Id, const QString &Complemento,
                                        const QString &Variante, std::int16_t Destino, bool PorEmail) {
            pedidos << QStringLiteral("imprime %1 %2 %3 %4 %5 %6")
                           .arg(TC, Id, Complemento, Variante)
                           .arg(Destino)
                           .arg(PorEmail);
        });
        g_hojasAbiertas.clear();
        ToziJix2::fijarAbridorShell(+[](const QString &ruta, int) {
            g_hojasAbiertas << ruta;
            return true;
        });
        form = std::make_unique<FrmFCRmPendientes>();
        form->Form_Load();
    }
    void TearDown() override
    {
        form.reset();
        for (const QString &r : g_hojasAbiertas)
            QFile::remove(r);
        ToziJix2::fijarAbridorShell(nullptr);
        fijarGeneraAuxiliarComprobante({});
        fijarImprimirComprobante({});
        FrmFCRmPendientes::fijarFinDelPrograma(std::move(m_fin));
        Ini::fijarCarpetaPrograma({});
        ConVisor::TearDown();
    }
    void filas(const QList<std::tuple<const char *, const char *, bool>> &datos)
    {
        std::vector<ModeloListView::Fila> v;
        for (const auto &[tc, id, tilde] : datos) {
            ModeloListView::Fila f(form->modeloLista->CantidadColumnas());
            f.celdas[size_t(ColCuenta)].texto = QStringLiteral("C001");
            f.celdas[size_t(ColTC)].texto = QString::fromLatin1(tc);
            f.celdas[size_t(ColNroCpte)].texto = QString::fromLatin1(id);
            f.celdas[size_t(ColComplemento)].texto = QStringLiteral("7");
            f.tildada = tilde;
            v.push_back(std::move(f));
        }
        form->modeloLista->Limpiar();
        form->modeloLista->AgregarFilas(std::move(v));
    }
    static QString parte(const QString &zip, const QString &nombre)
    {
        QProcess p;
        p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), zip, nombre});
        p.waitForFinished();
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    QTemporaryDir programa;
    std::unique_ptr<FrmFCRmPendientes> form;
    AccionesOrdenes acciones;
    QStringList pedidos;
    DialogosDePrueba dialogos;

private:
    FrmFCRmPendientes::FinDelPrograma m_fin;
};

TEST_F(ImpresionVisor, VerMuestraElComprobanteSeleccionadoEnPantalla)
{
    dialogos->responder(vbOK);
    acciones.CmdVer_Click(*form);
    EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("Debe seleccionar al menos un comprobante!!!"));
    EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Aviso al operador"));
    EXPECT_EQ(dialogos->ultimo().icono, vbQuestion);
    EXPECT_TRUE(pedidos.isEmpty());

    filas({{"OT", "000100000012X", false}, {"REC", "000200000003A", false}});
    form->ListView1->setCurrentIndex(form->modeloLista->index(0, 0));
    acciones.CmdVer_Click(*form);
    EXPECT_EQ(pedidos, (QStringList{QStringLiteral("tabla OT 0001 00000012 X 0 3"),
                                    QStringLiteral("imprime OT 000100000012X 0 OT 0 0")}));
    // The context menu's views of a reception use their complement.
    pedidos.clear();
    VerComprobante(QStringLiteral("REC"), QStringLiteral("000200000003A"), QStringLiteral("2"));
    EXPECT_EQ(pedidos, (QStringList{QStringLiteral("tabla REC 0002 00000003 A 2 3"),
                                    QStringLiteral("imprime REC 000200000003A 2 REC 0 0")}));
}

TEST_F(ImpresionVisor, LaPlanillaLlevaTodasLasFilasApaisadaYSinLaColumnaOculta)
{
    filas({{"OT", "000100000012X", true}, {"REC", "000200000003A", false}});
    const ModExportarExcel::Lista l =
        ListaParaExcel(*form->modeloLista, [](int letras) { return letras * 120.0; });
    ASSERT_EQ(l.ListItems.size(), 2);
    EXPECT_TRUE(l.ListItems[0].Checked);
    EXPECT_FALSE(l.ListItems[1].Checked);
    EXPECT_EQ(l.ListItems[1].textoColumna(ColNroCpte), QStringLiteral("000200000003A"));
    EXPECT_EQ(l.ColumnHeaders[ColComplemento].Width, 0.0);
    EXPECT_GT(l.ColumnHeaders[ColTC].Width, 50.0);

    acciones.CmdExcel_Click(*form);
    ASSERT_EQ(g_hojasAbiertas.size(), 1);
    const QString hoja = parte(g_hojasAbiertas[0], QStringLiteral("xl/worksheets/sheet1.xml"));
    const QString textos = parte(g_hojasAbiertas[0], QStringLiteral("xl/sharedStrings.xml"));
    EXPECT_TRUE(hoja.contains(QStringLiteral("orientation=\"landscape\""))) << hoja.toStdString();
    EXPECT_TRUE(textos.contains(QStringLiteral("000100000012X")));
    EXPECT_TRUE(textos.contains(QStringLiteral("000200000003A")));
    EXPECT_FALSE(textos.contains(QStringLiteral("Complemento")));
}

} // namespace
