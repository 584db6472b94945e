// The send form reached from the program: the viewer's «Email» on the demo's work order exports the
// document and opens the send form with it; Esc leaves the form in its e-mail mode and records that
// the operator closed it without sending.
#include "messaging/mail/frmenviar.h"
#include "platform/tozijix2.h"
#include "recorrido/programa_prueba.h"
#include "sales/escritura/tras_grabar.h"
#include "util/listview_reporte.h"
#include "util/modelo_listview.h"
#include "viewer/frmfcrmpendientes.h"
#include "viewer/visor_filas.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

using namespace recorrido;

class RecorridoCorreo : public ProgramaEnDemo {};

TEST_F(RecorridoCorreo, ElVisorAbreElFormularioDeCorreoConLaOrdenDeTrabajo)
{
    auto *visor = dynamic_cast<FrmFCRmPendientes *>(&abrirVisor());
    ASSERT_NE(visor, nullptr);
    // The work order's template the program ships, in the report folder.
    QTemporaryDir informes;
    ASSERT_TRUE(informes.isValid());
    ASSERT_TRUE(QFile::copy(QStringLiteral(KD_CARPETA_FORMULARIOS "/orden_trabajo.json"),
                            QDir(informes.path()).filePath(QStringLiteral("OT-X.rpt"))));
    ToziJix2::FijarCarpetaInformes(informes.path());
    QTest::mouseClick(visor->OptTipo[2], Qt::LeftButton);
    operador.ejecuta([&] { QTest::mouseClick(visor->CmdRefresh, Qt::LeftButton); });
    const ModeloListView *m = visor->modeloLista;
    ASSERT_NE(m, nullptr);
    int fila = -1;
    for (int r = 0; r < m->CantidadFilas() && fila < 0; ++r)
        if (m->texto(r, Visor::ColTC).trimmed() == u"OT")
            fila = r;
    ASSERT_GE(fila, 0);
    const QString id = m->texto(fila, Visor::ColNroCpte).trimmed();
    QAbstractItemView *lista = visor->ListView1;
    const QRect celda = lista->visualRect(lista->model()->index(fila, 1));
    operador.ejecuta(
        [&] { QTest::mouseClick(lista->viewport(), Qt::LeftButton, Qt::NoModifier, celda.center()); });

    QString asunto, adjunto, tc;
    bool vistaPrevia = false;
    operador.espera(QStringLiteral("formulario de correo"), ventanaDe("FrmEnviar"), [&](QWidget *w) {
        auto *form = dynamic_cast<FrmEnviar *>(w);
        ASSERT_NE(form, nullptr);
        asunto = form->Campo(QStringLiteral("Asunto"));
        adjunto = form->Ctl().txtAttach->text();
        tc = form->TC;
        vistaPrevia = form->MostrarAntes;
        QTest::keyClick(w, Qt::Key_Escape);
    });
    operador.ejecuta([&] { QTest::mouseClick(visor->CmdEmail, Qt::LeftButton); });
    EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'|').toStdString();
    EXPECT_EQ(tc, QStringLiteral("OT"));
    EXPECT_TRUE(vistaPrevia);
    EXPECT_TRUE(asunto.endsWith(u' ' + id)) << asunto.toStdString();
    EXPECT_TRUE(QFileInfo(adjunto).isFile()) << adjunto.toStdString();
    EXPECT_EQ(Ventas::gEnvioMailAutomatico, 2);
    EXPECT_FALSE(HayFrmEnviar());
}

} // namespace
