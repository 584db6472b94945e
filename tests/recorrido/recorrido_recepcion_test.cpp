// The road of an equipment reception through the program's real windows, on the demo company of the
// engine of the run: the reception as the first window, «Nuevo» on the command bar with the number
// the quote book proposes, the customer typed by its code, articles typed in the supplies grid (one
// the master lacks is refused); the save refused while the user may not use the customer's price
// class; a reception of its header alone saved with F2 and every row it writes, then that
// reception opened in the window that changes stored ones, loaded by its key and annulled with
// «Borrar»; the equipment boxes shown before and after «Nuevo», the customer's equipment chosen with
// F5, stored, printed on the printer as a PDF and loaded again with the stored reception.
#include "articles/picker/frmconsarticulos.h"
#include "controls/utiljix.h"
#include "document/grilla/columnas_grilla.h"
#include "document/grilla/grilla_flex_vista.h"
#include "output/reports/componente_reporte.h"
#include "output/reports/maquetado_reporte.h"
#include "platform/ini.h"
#include "platform/tozijix2.h"
#include "recorrido/impresora_pdf.h"
#include "recorrido/programa_prueba.h"
#include "sales/formulario/frmmvvadoza_encabezado.h"
#include "sales/formulario/frmmvvadoza_lineas.h"
#include "sales/formulario/frmmvvadoza_marco.h"
#include "sales/formulario/frmmvvadoza_menus.h"
#include "support/diccionario_prueba.h"
#include "support/pdf_prueba.h"
#include "util/rtf.h"

#include "recorrido/revision_pantalla.h"
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolBar>

namespace {

using namespace recorrido;

// The demo's final consumer with an address of her own.
const QString Cliente = ClienteConsumidorFinal;

// The report side keeps the texts of each preview (the reception prints to the preview when its
// type has no printer of its own).
class RecorridoRecepcion : public ProgramaEnDemo {
protected:
    void SetUp() override
    {
        ProgramaEnDemo::SetUp();
        // The default observation files and the INI of the program folder are this test's own.
        ASSERT_TRUE(carpeta.isValid());
        Ini::fijarCarpetaPrograma(carpeta.path());
        // The reception's template where the program installs it; its previews are kept.
        ASSERT_TRUE(informes.isValid());
        ASSERT_TRUE(QFile::copy(QStringLiteral(KD_CARPETA_FORMULARIOS "/orden_trabajo.json"),
                                QDir(informes.path()).filePath(QStringLiteral("REC.RPT"))));
        ToziJix2::FijarCarpetaInformes(informes.path());
        salida = std::make_shared<VistasPrevias>();
        m_salidaAnterior = Reportes::fijarSalida(salida);
    }
    void TearDown() override
    {
        ProgramaEnDemo::TearDown();
        Reportes::fijarSalida(m_salidaAnterior);
        ToziJix2::FijarCarpetaInformes(QString());
        Ini::fijarCarpetaPrograma({});
    }

    QLineEdit *caja(const char *dataField)
    {
        QLineEdit *c = f->caja(QString::fromLatin1(dataField));
        if (!c)
            ADD_FAILURE() << "sin campo " << dataField;
        return c;
    }
    QString texto(const char *dataField)
    {
        QLineEdit *c = caja(dataField);
        return c ? c->text().trimmed() : QString();
    }
    // The command bar's item of that key, clicked with the mouse.
    void comando(const char *clave)
    {
        UtilJix *barra = f->UtilJix1;
        const int indice = barra->BuscarItem(QString::fromLatin1(clave));
        ASSERT_GE(indice, 0) << clave;
        for (const ItemDispuesto &item : barra->disposicionActual().items) {
            if (item.indice != indice)
                continue;
            const QPoint centro = (item.caja.center() / 15).toPoint();
            operador.ejecuta([&] { QTest::mouseClick(barra, Qt::LeftButton, Qt::NoModifier, centro); });
            return;
        }
        ADD_FAILURE() << "la barra no muestra " << clave;
    }
    // A header box typed over and left with Enter.
    void escribirCampo(const char *dataField, const QString &valor)
    {
        QLineEdit *c = caja(dataField);
        ASSERT_NE(c, nullptr);
        ASSERT_TRUE(c->isEnabled()) << dataField;
        QTest::mouseClick(c, Qt::LeftButton);
        c->selectAll();
        teclear(c, valor);
        operador.ejecuta([&] { QTest::keyClick(c, Qt::Key_Return); });
    }
    // The supplies tab, clicked on its tab.
    void solapaArticulos() { solapa(2); }
    void solapa(int indice)
    {
        QTabBar *solapas = f->SSTab1->tabBar();
        QTest::mouseClick(solapas, Qt::LeftButton, Qt::NoModifier, solapas->tabRect(indice).center());
        esperar(20);
        ASSERT_EQ(f->SSTab1->currentIndex(), indice);
    }
    // An article code typed on the supplies grid's current cell: the first key opens the cell
    // editor, the rest go into it, Enter confirms it.
    void codigoArticulo(const QString &codigo) { codigoEnGrilla(1, codigo); }
    // The same on the services (0), supplies (1) or other concepts (2) grid.
    void codigoEnGrilla(int grilla, const QString &codigo)
    {
        QLineEdit *editor = f->txtEdit[grilla];
        if (editor->isVisible()) {
            // The editor still open on the cell: its text typed over.
            ASSERT_TRUE(editor->hasFocus());
            editor->selectAll();
            teclear(editor, codigo);
        } else {
            QWidget *vista = f->MSFlexGrid[grilla];
            ASSERT_TRUE(vista->hasFocus());
            QTest::keyClick(vista, codigo.at(0).toLatin1());
            ASSERT_TRUE(editor->isVisible());
            teclear(editor, codigo.mid(1));
        }
        EXPECT_EQ(editor->text(), codigo);
        operador.ejecuta([&] { QTest::keyClick(editor, Qt::Key_Return); });
    }
    // «Nuevo», then the customer typed in its box.
    void nuevaRecepcion()
    {
        f = &abrirRecepcion();
        // The start of the program points to its own report folder.
        ToziJix2::FijarCarpetaInformes(informes.path());
        comando("NUEVO");
        escribirCampo("CUENTA", Cliente);
    }
    // The reception of the header alone, saved with F2 and the empty detail accepted; its key.
    QString recepcionSinDetalle()
    {
        nuevaRecepcion();
        const QString id = texto("SUCURSAL") + texto("NUMERO") + texto("LETRA");
        operador.espera(QStringLiteral("detalle vacío"),
                        mensajeCon(QStringLiteral("no se han informado datos")), boton(QStringLiteral("Sí")));
        operador.espera(QStringLiteral("totales"), ventanaDe("FrmMvVadozaTotales"), pulsar(Qt::Key_F2));
        operador.ejecuta([&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2); });
        return id;
    }
    int contador()
    {
        return valor(QStringLiteral("SELECT X_ULTIMO_NRO FROM V_TA_CPTE WHERE CODIGO = 'PR'")).CLng();
    }

    QTemporaryDir carpeta;
    QTemporaryDir informes;
    std::shared_ptr<VistasPrevias> salida;
    std::shared_ptr<Reportes::SalidaReporte> m_salidaAnterior;
    FrmMvRec *f = nullptr;
};

TEST_F(RecorridoRecepcion, ElClienteLlenaElEncabezadoYLosArticulosSusLineas)
{
    const int proximo = contador();
    f = &abrirRecepcion();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Carga de REC"));
    comando("NUEVO");
    // The number the quote book proposes, not to be changed; the focus on the customer.
    EXPECT_EQ(texto("SUCURSAL"), QStringLiteral("0001"));
    EXPECT_EQ(texto("NUMERO"), QStringLiteral("%1").arg(proximo, 8, 10, QChar(u'0')));
    EXPECT_EQ(texto("LETRA"), QStringLiteral("X"));
    EXPECT_FALSE(caja("NUMERO")->isEnabled());
    EXPECT_TRUE(caja("CUENTA")->hasFocus());
    EXPECT_FALSE(f->UtilJix1->GrabarEnabled().CBool());

    escribirCampo("CUENTA", Cliente);
    EXPECT_TRUE(operador.inesperadas().isEmpty());
    EXPECT_EQ(texto("CUENTA"), Cliente);
    EXPECT_EQ(texto("NOMBRE"), QStringLiteral("LOPEZ MARIA"));
    EXPECT_EQ(texto("DOMICILIO"), QStringLiteral("LAVALLE 2210"));
    EXPECT_EQ(texto("LOCALIDAD"), QStringLiteral("CIUDAD DE BUENOS AIRES"));
    EXPECT_EQ(texto("CODIGOPOSTAL"), QStringLiteral("1052"));
    EXPECT_EQ(texto("TELEFONO"), QStringLiteral("011-49512233"));
    EXPECT_EQ(texto("CONDICIONIVA"), QStringLiteral("3"));
    EXPECT_EQ(f->lblContacto->text(), QStringLiteral("Contacto: Maria Lopez"));
    // Entry moves on: the reception is open, its grids too.
    EXPECT_FALSE(caja("CUENTA")->hasFocus());
    EXPECT_TRUE(f->FrmEnc[2]->isEnabled());
    EXPECT_TRUE(f->UtilJix1->GrabarEnabled().CBool());
    EXPECT_FALSE(f->UtilJix1->NuevoEnabled().CBool());

    // A code the master lacks is refused with its message and leaves the line blank; the code
    // typed again over it fills the line from the general list (price without VAT).
    solapaArticulos();
    const GrillaFlex &g = f->estado().MSFlexGrid2;
    operador.espera(QStringLiteral("código inexistente"),
                    mensajeCon(QStringLiteral("El Código Informado no es Correcto")), pulsar(Qt::Key_Return));
    codigoArticulo(QStringLiteral("ZZ-99"));
    EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'|').toStdString();
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(g.Col(), ColArticulo::Codigo);
    EXPECT_TRUE(g.TextMatrix(1, ColArticulo::Descripcion).trimmed().isEmpty());
    codigoArticulo(QStringLiteral("1006"));
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'|').toStdString();
    EXPECT_EQ(g.TextMatrix(1, ColArticulo::Codigo).trimmed(), QStringLiteral("1006"));
    EXPECT_EQ(g.TextMatrix(1, ColArticulo::Descripcion).trimmed(), QStringLiteral("CINTA METRICA 5 M"));
    EXPECT_EQ(g.TextMatrix(1, ColArticulo::Cantidad).trimmed(), QStringLiteral("1"));
    EXPECT_EQ(ToziJix2::TextoAImporte(g.TextMatrix(1, ColArticulo::PrecioSinIVA)), Moneda(4500));
    EXPECT_GT(g.Col(), ColArticulo::Codigo);
    // Nothing was written.
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'REC'")).CLng(), 2);
}

// A user without price classes of his own: the reception lets a user only the classes listed for
// him, so the customer's class is refused when the reception is saved, and the refusal stands though
// its message takes the focus from the box the operator was in.
class RecepcionSinClases : public RecorridoRecepcion {
protected:
    void llenarBase(ADODB::Connection &cn) override
    {
        RecorridoRecepcion::llenarBase(cn);
        cn.Execute(QStringLiteral("UPDATE TA_USUARIOS SET clasepusa = NULL WHERE NOMBRE = 'ADMIN'"));
    }
};

TEST_F(RecepcionSinClases, SinClasesDePrecioDelUsuarioNoSeGraba)
{
    nuevaRecepcion();
    EXPECT_EQ(texto("CLASEPR"), QStringLiteral("1"));
    operador.espera(QStringLiteral("clase de precio"), mensajeCon(QStringLiteral("no esta autorizado")),
                    pulsar(Qt::Key_Return));
    operador.ejecuta([&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2); });
    EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'|').toStdString();
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'REC'")).CLng(), 2);
    EXPECT_EQ(texto("CUENTA"), Cliente);
    EXPECT_TRUE(f->UtilJix1->GrabarEnabled().CBool());
}

// The account «Nuevo» proposes (the final consumer's) is selected in its box: the code typed
// straight away, without a click, replaces it.
TEST_F(RecorridoRecepcion, LaCuentaPropuestaSeReemplazaAlEscribir)
{
    f = &abrirRecepcion();
    comando("NUEVO");
    QLineEdit *cuenta = caja("CUENTA");
    ASSERT_NE(cuenta, nullptr);
    ASSERT_TRUE(cuenta->hasFocus());
    EXPECT_EQ(cuenta->text().trimmed(), QStringLiteral("C000"));
    EXPECT_EQ(cuenta->selectedText().trimmed(), QStringLiteral("C000"));
    teclear(cuenta, QStringLiteral("C001"));
    operador.ejecuta([&] { QTest::keyClick(cuenta, Qt::Key_Return); });
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
    EXPECT_EQ(texto("CUENTA"), QStringLiteral("C001"));
    EXPECT_EQ(texto("CONDICIONIVA"), QStringLiteral("1"));
}

// The header note's format bar speaks Spanish: its buttons show no English word.
TEST_F(RecorridoRecepcion, LaBarraDeLaNotaNoMuestraPalabrasEnIngles)
{
    f = &abrirRecepcion();
    const std::pair<const char *, const char *> botones[] = {
        {"Bold", "N"}, {"Italic", "K"}, {"Underline", "S"}};
    for (const auto &[clave, texto] : botones) {
        const QAction *a = f->tbToolBar->findChild<QAction *>(QString::fromLatin1(clave));
        ASSERT_NE(a, nullptr) << clave;
        EXPECT_EQ(a->text(), QString::fromLatin1(texto)) << clave;
    }
}

// On a 1366 x 768 screen the new reception fits whole: its frames need no scroll bar.
TEST_F(RecorridoRecepcion, CabeEnUnaPantallaDe1366x768)
{
    f = &abrirRecepcion();
    mostrarEnPantalla(f, {1366, 768});
    comando("NUEVO");
    esperar(50);
    auto *desplazable = f->findChild<QScrollArea *>(QStringLiteral("Desplazable"));
    ASSERT_NE(desplazable, nullptr);
    EXPECT_LE(desplazable->widget()->minimumSizeHint().height(), desplazable->viewport()->height());
    EXPECT_FALSE(desplazable->verticalScrollBar()->isVisible());
}

TEST_F(RecorridoRecepcion, LaRecepcionSinDetalleSeGrabaYSeAnula)
{
    const int proximo = contador();
    const QString id = recepcionSinDetalle();
    EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'|').toStdString();
    ASSERT_EQ(id, QStringLiteral("0001%1X").arg(proximo, 8, 10, QChar(u'0')));
    const QString clave = QStringLiteral("TC = 'REC' AND IDCOMPROBANTE = '%1'").arg(id);

    // The header of the reception, its action row "A" and the book past its number.
    const auto cabecera = filas(
        QStringLiteral("SELECT CUENTA, NOMBRE, SUCURSAL, NUMERO, LETRA, ANULADA FROM V_MV_CPTE WHERE ") +
        clave);
    ASSERT_EQ(cabecera.size(), 1);
    EXPECT_EQ(cabecera[0][QStringLiteral("CUENTA")].textoNoNulo().trimmed(), Cliente);
    EXPECT_EQ(cabecera[0][QStringLiteral("NOMBRE")].textoNoNulo().trimmed(), QStringLiteral("LOPEZ MARIA"));
    EXPECT_EQ(cabecera[0][QStringLiteral("NUMERO")].textoNoNulo().trimmed(),
              QStringLiteral("%1").arg(proximo, 8, 10, QChar(u'0')));
    EXPECT_FALSE(cabecera[0][QStringLiteral("ANULADA")].CBool());
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTEINSUMOS WHERE ") + clave).CLng(), 0);
    const auto acciones = [&] {
        QStringList l;
        for (const Fila &r : filas(QStringLiteral("SELECT TIPO_ACCION FROM V_MV_CPTEACCIONES WHERE ") +
                                   clave + QStringLiteral(" ORDER BY ID")))
            l << r[QStringLiteral("TIPO_ACCION")].textoNoNulo().trimmed();
        return l;
    };
    EXPECT_EQ(acciones(), QStringList{QStringLiteral("A")});
    EXPECT_EQ(contador(), proximo + 1);
    // The form is back to header entry, ready for another reception.
    EXPECT_FALSE(f->FrmEnc[2]->isEnabled());
    EXPECT_TRUE(f->UtilJix1->NuevoEnabled().CBool());

    // The program again, with the window of stored receptions: «Nuevo», the key typed, the
    // reception loaded.
    ventana.reset();
    f = &abrirRecepcion(Inicio::Ventana::RecepcionModificacion);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Modificacion - Consulta - Anulación de REC"));
    comando("NUEVO");
    EXPECT_TRUE(caja("SUCURSAL")->hasFocus());
    escribirCampo("SUCURSAL", QStringLiteral("1"));
    escribirCampo("NUMERO", QString::number(proximo));
    escribirCampo("LETRA", QStringLiteral("X"));
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'|').toStdString();
    EXPECT_EQ(texto("CUENTA"), Cliente);
    EXPECT_EQ(texto("NOMBRE"), QStringLiteral("LOPEZ MARIA"));
    EXPECT_TRUE(f->UtilJix1->BorrarEnabled().CBool());

    // «Borrar», confirmed, and the annulment accepted.
    operador.espera(QStringLiteral("confirma la baja"),
                    mensajeCon(QStringLiteral("Confirma la baja de este registro?")),
                    boton(QStringLiteral("Sí")));
    operador.espera(QStringLiteral("anular"), mensajeCon(QStringLiteral("desea anular este comprobante")),
                    boton(QStringLiteral("Sí")));
    operador.espera(QStringLiteral("anulado"), mensajeCon(QStringLiteral("fue anulado con éxito")),
                    pulsar(Qt::Key_Return));
    comando("BORRAR");
    EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'|').toStdString();
    EXPECT_TRUE(valor(QStringLiteral("SELECT ANULADA FROM V_MV_CPTE WHERE ") + clave).CBool());
    EXPECT_EQ(acciones(), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    EXPECT_EQ(contador(), proximo + 1);
    // A blank reception follows, in header entry, for the key of the next one.
    for (const char *vacio : {"NOMBRE", "DOMICILIO", "LOCALIDAD", "TELEFONO"})
        EXPECT_TRUE(texto(vacio).isEmpty()) << vacio;
    EXPECT_NE(texto("NUMERO"), QStringLiteral("%1").arg(proximo, 8, 10, QChar(u'0')));
    EXPECT_FALSE(f->FrmEnc[2]->isEnabled());
    EXPECT_TRUE(f->UtilJix1->NuevoEnabled().CBool());
    EXPECT_TRUE(caja("SUCURSAL")->isEnabled());
    EXPECT_EQ(terminaciones, 0);
}

TEST_F(RecorridoRecepcion, LaRecepcionConArticuloYNotaGuardaSusFilasYSeImprime)
{
    nuevaRecepcion();
    const QString id = texto("SUCURSAL") + texto("NUMERO") + texto("LETRA");
    // The header note typed on the first tab, an apostrophe in it.
    QTabBar *solapas = f->SSTab1->tabBar();
    QTest::mouseClick(solapas, Qt::LeftButton, Qt::NoModifier, solapas->tabRect(0).center());
    esperar(20);
    QTextEdit *nota = f->Txtfields2[0];
    nota->selectAll();
    QTest::mouseClick(nota->viewport(), Qt::LeftButton);
    nota->selectAll();
    teclear(nota, QStringLiteral("Equipo sin cable d'alimentacion"));
    solapaArticulos();
    codigoArticulo(QStringLiteral("1006"));
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'|').toStdString();
    operador.espera(QStringLiteral("totales"), ventanaDe("FrmMvVadozaTotales"), pulsar(Qt::Key_F2));
    operador.ejecuta([&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2); });
    EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'|').toStdString();

    const QString clave = QStringLiteral("TC = 'REC' AND IDCOMPROBANTE = '%1'").arg(id);
    const auto lineas = filas(
        QStringLiteral("SELECT IDARTICULO, DESCRIPCION, CANTIDAD, SECUENCIA FROM V_MV_CPTEINSUMOS WHERE ") +
        clave);
    ASSERT_EQ(lineas.size(), 1);
    EXPECT_EQ(lineas[0][QStringLiteral("IDARTICULO")].textoNoNulo().trimmed(), QStringLiteral("1006"));
    EXPECT_EQ(lineas[0][QStringLiteral("DESCRIPCION")].textoNoNulo(), QStringLiteral("CINTA METRICA 5 M"));
    EXPECT_EQ(lineas[0][QStringLiteral("CANTIDAD")].CDbl(), 1);
    EXPECT_EQ(lineas[0][QStringLiteral("SECUENCIA")].CLng(), 1);
    EXPECT_EQ(
        valor(QStringLiteral("SELECT OBSERVACION FROM V_MV_CPTE_OBSERV WHERE TIPO_OBS = 'EN' AND ") + clave)
            .textoNoNulo(),
        QStringLiteral("Equipo sin cable d'alimentacion"));
    // The customer as a recipient, and the reception on the preview.
    EXPECT_EQ(
        valor(QStringLiteral("SELECT COUNT(*) FROM MA_DESTINATARIOS WHERE NOMBRE = 'LOPEZ MARIA'")).CLng(),
        1);
    ASSERT_EQ(salida->vistas.size(), 1);
    const QString impreso = salida->vistas[0].join(u'\n');
    EXPECT_TRUE(impreso.contains(QStringLiteral("CINTA METRICA 5 M"))) << impreso.toStdString();
    // The preview's window names the reception it shows, not the report's file.
    const QString tipo = valor(QStringLiteral("SELECT DESCRIPCION FROM V_TA_CPTE WHERE CODIGO = 'REC'"))
                             .textoNoNulo()
                             .trimmed();
    ASSERT_FALSE(tipo.isEmpty());
    EXPECT_EQ(salida->titulos.value(0),
              QStringLiteral("Vista previa - %1 %2 %3-%4").arg(tipo, id.right(1), id.left(4), id.mid(4, 8)));
    EXPECT_EQ(terminaciones, 0);
}

// The receptions of letter X printed on the printer (PDF files of the test), with the program's own
// report output.
class RecepcionImpresa : public RecorridoRecepcion {
protected:
    void llenarBase(ADODB::Connection &cn) override
    {
        RecorridoRecepcion::llenarBase(cn);
        cn.Execute(
            QStringLiteral("INSERT INTO TA_CONFIG_IMP_CPTE (TC, LETRA, USUARIO, impresora, CantCopias, "
                           "CantLineas, DestinoDefault) VALUES ('REC', 'X', NULL, 'Mostrador|LPT1', 1, 0, "
                           "'Impresora')"));
    }
    void SetUp() override
    {
        RecorridoRecepcion::SetUp();
        Reportes::fijarSalida(m_salidaAnterior);
        ASSERT_TRUE(impresora.valida());
    }
    ImpresoraPdf impresora;
};

// The boxes of the equipment shown, by DataField.
QStringList visibles(FrmMvRec &f)
{
    QStringList r;
    for (const char *c : {"MATRICULA", "MODELO", "SERIE", "CodigoMant"})
        if (QLineEdit *e = f.caja(QString::fromLatin1(c)); e && e->isVisible())
            r << QString::fromLatin1(c);
    return r;
}

TEST_F(RecepcionImpresa, ElEquipoElegidoConF5SeGrabaYSeImprime)
{
    f = &abrirRecepcion();
    ToziJix2::FijarCarpetaInformes(informes.path());
    // Before «Nuevo» the header is as designed; the set-up leaves the equipment box and the boxes
    // the settings ask for (the demo asks for none).
    EXPECT_EQ(visibles(*f), (QStringList{QStringLiteral("MATRICULA"), QStringLiteral("MODELO"),
                                         QStringLiteral("SERIE"), QStringLiteral("CodigoMant")}));
    comando("NUEVO");
    EXPECT_EQ(visibles(*f), QStringList{QStringLiteral("CodigoMant")});
    EXPECT_FALSE(f->lblMatricula->isVisible());
    QLineEdit *equipo = caja("CodigoMant");
    ASSERT_NE(equipo, nullptr);
    EXPECT_FALSE(equipo->isEnabled());
    escribirCampo("CUENTA", QStringLiteral("C001"));
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'|').toStdString();
    ASSERT_TRUE(equipo->isEnabled());
    const QString id = texto("SUCURSAL") + texto("NUMERO") + texto("LETRA");
    ASSERT_EQ(id.right(1), QStringLiteral("X"));

    // A code the master lacks is refused and the box keeps the focus.
    operador.espera(QStringLiteral("equipo inexistente"), mensajeCon(QStringLiteral("no existe")),
                    pulsar(Qt::Key_Return));
    escribirCampo("CodigoMant", QStringLiteral("EQ-9999"));
    EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();
    EXPECT_TRUE(f->lblEquipo->text().isEmpty());

    // F5 lists the customer's equipment; the second one is chosen.
    QStringList equipos;
    operador.espera(QStringLiteral("equipos"), ventanaDe("Lib_FrmCons3"), [&equipos](QWidget *w) {
        auto *lista = w->findChild<QAbstractItemView *>(QStringLiteral("ListView1"));
        if (lista)
            for (int r = 0; r < lista->model()->rowCount(); ++r)
                equipos << lista->model()->index(r, 0).data().toString().trimmed();
        QTest::keyClick(w->focusWidget(), Qt::Key_Down);
        QTest::keyClick(w->focusWidget(), Qt::Key_Down);
        QTest::keyClick(w->focusWidget(), Qt::Key_Return);
    });
    equipo->selectAll();
    operador.ejecuta([&] { QTest::keyClick(equipo, Qt::Key_F5); });
    EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'|').toStdString();
    EXPECT_EQ(equipos, (QStringList{QStringLiteral("EQ-0001"), QStringLiteral("EQ-0002")}));
    EXPECT_EQ(equipo->text().trimmed(), QStringLiteral("EQ-0002"));
    EXPECT_EQ(f->lblEquipo->text(), QStringLiteral("Impresora laser"));
    EXPECT_EQ(texto("MODELO"), QStringLiteral("LaserJet M15"));
    EXPECT_EQ(texto("SERIE"), QStringLiteral("VNB3K00123"));

    // Saved with F2 (the empty detail accepted) and printed.
    operador.espera(QStringLiteral("detalle vacío"), mensajeCon(QStringLiteral("no se han informado datos")),
                    boton(QStringLiteral("Sí")));
    operador.espera(QStringLiteral("totales"), ventanaDe("FrmMvVadozaTotales"), pulsar(Qt::Key_F2));
    operador.ejecuta([&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2); });
    EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'|').toStdString();
    const auto cabecera =
        filas(QStringLiteral("SELECT CODIGOMANT, MODELO, SERIE FROM V_MV_CPTE WHERE TC = 'REC' AND "
                             "IDCOMPROBANTE = '%1' AND IDCOMPLEMENTO = 0")
                  .arg(id));
    ASSERT_EQ(cabecera.size(), 1);
    EXPECT_EQ(cabecera[0][QStringLiteral("CODIGOMANT")].textoNoNulo().trimmed(), QStringLiteral("EQ-0002"));
    EXPECT_EQ(cabecera[0][QStringLiteral("MODELO")].textoNoNulo().trimmed(), QStringLiteral("LaserJet M15"));
    EXPECT_EQ(cabecera[0][QStringLiteral("SERIE")].textoNoNulo().trimmed(), QStringLiteral("VNB3K00123"));
    // The next reception starts without it.
    EXPECT_TRUE(equipo->text().isEmpty());
    EXPECT_TRUE(f->lblEquipo->text().isEmpty());

    ASSERT_EQ(impresora.trabajos.size(), 1);
    const QString impreso = PdfPrueba::texto(impresora.trabajos[0]);
    EXPECT_TRUE(impreso.contains(
        QStringLiteral("Equipo: EQ-0002 - Impresora laser (modelo LaserJet M15, serie VNB3K00123)")))
        << impreso.toStdString();

    // The stored reception, opened in the window of stored ones, shows its equipment.
    ventana.reset();
    f = &abrirRecepcion(Inicio::Ventana::RecepcionModificacion);
    comando("NUEVO");
    escribirCampo("SUCURSAL", id.left(4));
    escribirCampo("NUMERO", id.mid(4, 8));
    escribirCampo("LETRA", id.right(1));
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'|').toStdString();
    EXPECT_EQ(texto("CodigoMant"), QStringLiteral("EQ-0002"));
    EXPECT_EQ(f->lblEquipo->text(), QStringLiteral("Impresora laser"));
    EXPECT_EQ(terminaciones, 0);
}

// A reception for a registered customer (letter A) with a task and an article: both lines are
// priced without VAT, and the paper adds them up to its subtotal without VAT, then the VAT, then
// the total.
TEST_F(RecepcionImpresa, ElInscriptoVeSusPreciosSinIvaYElImpresoSuma)
{
    f = &abrirRecepcion();
    ToziJix2::FijarCarpetaInformes(informes.path());
    comando("NUEVO");
    escribirCampo("CUENTA", QStringLiteral("C001"));
    ASSERT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'|').toStdString();
    const QString id = texto("SUCURSAL") + texto("NUMERO") + texto("LETRA");
    solapa(1);
    // The operator goes into the grid (the tab leaves the focus on the window's scroll area).
    f->MSFlexGrid[0]->setFocus();
    esperar(20);
    codigoEnGrilla(0, QStringLiteral("DIAG"));
    solapaArticulos();
    codigoArticulo(QStringLiteral("PM-NB15"));
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'|').toStdString();
    const GrillaFlex &tareas = f->estado().MSFlexGrid1;
    const GrillaFlex &g = f->estado().MSFlexGrid2;
    EXPECT_EQ(ToziJix2::TextoAImporte(tareas.TextMatrix(1, ColTarea::Total)), Moneda(20000));
    EXPECT_EQ(ToziJix2::TextoAImporte(g.TextMatrix(1, ColArticulo::PrecioUnitario)), Moneda(100000));
    EXPECT_EQ(ToziJix2::TextoAImporte(g.TextMatrix(1, ColArticulo::Total)), Moneda(100000));

    operador.espera(QStringLiteral("totales"), ventanaDe("FrmMvVadozaTotales"), pulsar(Qt::Key_F2));
    operador.ejecuta([&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2); });
    EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'|').toStdString();
    EXPECT_EQ(
        valor(
            QStringLiteral("SELECT IMPORTE FROM V_MV_CPTE WHERE TC = 'REC' AND IDCOMPROBANTE = '%1'").arg(id))
            .CCur(),
        Moneda(145200));
    ASSERT_EQ(impresora.trabajos.size(), 1);
    const QString impreso = PdfPrueba::texto(impresora.trabajos[0]);
    SCOPED_TRACE(impreso.toStdString());
    for (const char *e : {"Subtotal: $ 120.000,00", "IVA 21 %", "25.200,00", "TOTAL: $ 145.200,00"})
        EXPECT_TRUE(impreso.contains(QString::fromUtf8(e))) << e;
    EXPECT_FALSE(impreso.contains(QStringLiteral("121.000,00")));
}

// A work order of the final consumer with one article, to fill a reception from.
class RecepcionConOrden : public RecorridoRecepcion {
protected:
    void llenarBase(ADODB::Connection &cn) override
    {
        RecorridoRecepcion::llenarBase(cn);
        cn.Execute(QStringLiteral(
                       "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, SUCURSAL, NUMERO, LETRA, "
                       "FECHA, CUENTA, NOMBRE, IMPORTE, FINALIZADA, ANULADA) VALUES ('OT', "
                       "'000900000031X', 0, '0009', '00000031', 'X', '2020-01-02 10:00:00', ?, "
                       "'LOPEZ MARIA', 0, 0, 0)"),
                   {Valor(Cliente)});
        cn.Execute(
            QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, "
                           "DESCRIPCION, CANTIDAD, SECUENCIA) VALUES ('OT', '000900000031X', 0, ?, "
                           "'CINTA METRICA 5 M', 2, 1)"),
            {Valor(QStringLiteral("1006").rightJustified(25))});
    }
};

TEST_F(RecepcionConOrden, LaOrdenDeTrabajoElegidaLlenaLosArticulosYLaNotaSeFormatea)
{
    nuevaRecepcion();
    QStringList vistos;
    operador.espera(QStringLiteral("consulta de órdenes de trabajo"), ventanaDe("FrmConsComprobantes"),
                    elegirDeLaConsulta(vistos));
    operador.ejecuta([&] { f->MnuDesdeOT->trigger(); });
    EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'|').toStdString();
    EXPECT_TRUE(vistos.contains(QStringLiteral("000900000031X"))) << vistos.join(u',').toStdString();
    EXPECT_EQ(texto("NROORDENDETRABAJO"), QStringLiteral("000900000031X"));
    const GrillaFlex &g = f->estado().MSFlexGrid2;
    ASSERT_GE(g.Rows(), 2);
    EXPECT_EQ(g.TextMatrix(1, ColArticulo::Codigo).trimmed(), QStringLiteral("1006"));
    EXPECT_EQ(ToziJix2::TextoAImporte(g.TextMatrix(1, ColArticulo::Cantidad)), Moneda(2));
    EXPECT_EQ(ToziJix2::TextoAImporte(g.TextMatrix(1, ColArticulo::PrecioSinIVA)), Moneda(4500));

    // The header note: Bold on a partly bold selection makes it all bold, a second Bold plain, with
    // the footer box in focus.
    QTabBar *solapas = f->SSTab1->tabBar();
    QTest::mouseClick(solapas, Qt::LeftButton, Qt::NoModifier, solapas->tabRect(0).center());
    esperar(20);
    QTextEdit *nota = f->Txtfields2[0];
    nota->setPlainText(QStringLiteral("Pantalla rota"));
    QTextCursor c(nota->document());
    c.setPosition(0);
    c.setPosition(8, QTextCursor::KeepAnchor);
    QTextCharFormat negrita;
    negrita.setFontWeight(QFont::Bold);
    c.mergeCharFormat(negrita);
    c.setPosition(0);
    c.setPosition(13, QTextCursor::KeepAnchor);
    nota->setTextCursor(c);
    f->Txtfields2[1]->setFocus();
    QAction *bold = f->tbToolBar->findChild<QAction *>(QStringLiteral("Bold"));
    ASSERT_NE(bold, nullptr);
    const auto negritaEn = [&](int posicion) {
        QTextCursor r(nota->document());
        r.setPosition(posicion);
        return r.charFormat().fontWeight() >= QFont::Bold;
    };
    bold->trigger();
    EXPECT_TRUE(negritaEn(4) && negritaEn(12));
    bold->trigger();
    EXPECT_FALSE(negritaEn(4) || negritaEn(12));
    // The note is kept as RTF, and copied in RTF.
    EXPECT_EQ(Rtf::Leer(f->estado().TxtObsEnc).texto(), QStringLiteral("Pantalla rota"));
    bold->trigger();
    nota->setTextCursor(c);
    f->tbToolBar->findChild<QAction *>(QStringLiteral("Copy"))->trigger();
    const QMimeData *copia = QApplication::clipboard()->mimeData();
    ASSERT_TRUE(copia->hasFormat(QStringLiteral("text/rtf")));
    const Rtf::Documento copiado = Rtf::Leer(QString::fromLatin1(copia->data(QStringLiteral("text/rtf"))));
    EXPECT_EQ(copiado.texto(), QStringLiteral("Pantalla rota"));
    ASSERT_FALSE(copiado.parrafos.isEmpty());
    ASSERT_FALSE(copiado.parrafos[0].tramos.isEmpty());
    EXPECT_TRUE(copiado.parrafos[0].tramos[0].negrita);
    // The spell check, on a dictionary of its own: the misspelt word is offered with the dictionary's
    // word, «Cambiar» puts it in place, and the box is left with plain text.
    prueba::DiccionarioDePrueba diccionario({QStringLiteral("Pantalla"), QStringLiteral("rota")});
    ASSERT_TRUE(diccionario.listo());
    c.setPosition(0);
    c.setPosition(13, QTextCursor::KeepAnchor);
    c.insertText(QStringLiteral("Pantalla rtoa"), negrita);
    QString ofrecida;
    operador.espera(QStringLiteral("corrector ortográfico"), ventanaDe("frmOrtografia"),
                    [&ofrecida](QWidget *w) {
                        ofrecida = w->findChild<QLabel *>(QStringLiteral("lblPalabra"))->text() + u'>' +
                                   w->findChild<QLineEdit *>(QStringLiteral("txtCambiarA"))->text();
                        for (QPushButton *b : w->findChildren<QPushButton *>())
                            if (b->text() == u"&Cambiar")
                                b->click();
                    });
    operador.ejecuta([&] { f->tbToolBar->findChild<QAction *>(QStringLiteral("Spell Check"))->trigger(); });
    EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();
    EXPECT_EQ(ofrecida, QStringLiteral("rtoa>rota"));
    EXPECT_EQ(nota->toPlainText(), QStringLiteral("Pantalla rota"));
    EXPECT_FALSE(negritaEn(4));
    // The file list's labels are not edited.
    EXPECT_EQ(f->ListView1->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(terminaciones, 0);
}

// Ctrl+B on a new reception: the article picker opens beside it on the reception's price list, class
// and sale condition; the articles picked into its loading draft become lines of the supplies grid,
// entered as typed codes (a quantity of 0 enters 1), and the picker goes.
TEST_F(RecorridoRecepcion, CtrlBPasaElBorradorDelSelectorALosArticulos)
{
    nuevaRecepcion();
    solapaArticulos();
    QTest::keyClick(f->MSFlexGrid[1], Qt::Key_B, Qt::ControlModifier);
    esperar(50);
    QPointer<FrmConsArticulos> p;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *c = qobject_cast<FrmConsArticulos *>(w); c && c->isVisible())
            p = c;
    ASSERT_FALSE(p.isNull());
    EXPECT_TRUE(p->DesdeForm());
    EXPECT_EQ(p->txtFields[7]->text().trimmed(), texto("IDLISTA"));
    EXPECT_EQ(p->txtFields[3]->text().trimmed(), texto("CLASEPR"));
    // Its grids laid out for the draft: the cell editor put away.
    EXPECT_FALSE(p->txtEdit2->isVisible());
    ASSERT_TRUE(p->consulta.Insertar(QStringLiteral("1003"), QStringLiteral("0"), QString()));
    ASSERT_TRUE(p->consulta.Insertar(QStringLiteral("1005"), QStringLiteral("2"), QString()));
    operador.ejecuta([&] { p->CmdAceptaCierra_Click(); });
    esperar(50);
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'|').toStdString();
    const GrillaFlex &g = f->estado().MSFlexGrid2;
    EXPECT_EQ(g.TextMatrix(1, ColArticulo::Codigo).trimmed(), QStringLiteral("1003"));
    EXPECT_FALSE(g.TextMatrix(1, ColArticulo::Descripcion).trimmed().isEmpty());
    EXPECT_EQ(ToziJix2::TextoAImporte(g.TextMatrix(1, ColArticulo::Cantidad)), Moneda(1));
    EXPECT_EQ(g.TextMatrix(2, ColArticulo::Codigo).trimmed(), QStringLiteral("1005"));
    EXPECT_EQ(ToziJix2::TextoAImporte(g.TextMatrix(2, ColArticulo::Cantidad)), Moneda(2));
    EXPECT_TRUE(g.TextMatrix(g.Rows() - 1, ColArticulo::Codigo).trimmed().isEmpty());
    EXPECT_TRUE(p.isNull());
}

// A file added on the documents tab through the file dialog: the operator types its name there, the
// file is listed with its icon, and the saved reception keeps its path (blanks and an apostrophe in
// it) in its row of attached files.
TEST_F(RecorridoRecepcion, UnArchivoAgregadoConElDialogoSeListaYSeGraba)
{
    nuevaRecepcion();
    const QString id = texto("SUCURSAL") + texto("NUMERO") + texto("LETRA");
    const QString ruta = QDir(carpeta.path()).filePath(QStringLiteral("informe d'O Brien.txt"));
    {
        QFile a(ruta);
        ASSERT_TRUE(a.open(QIODevice::WriteOnly));
        a.write("equipo recibido");
    }
    QTabBar *solapas = f->SSTab1->tabBar();
    ASSERT_TRUE(f->SSTab1->isTabVisible(5));
    QTest::mouseClick(solapas, Qt::LeftButton, Qt::NoModifier, solapas->tabRect(5).center());
    esperar(20);
    ASSERT_EQ(f->SSTab1->currentIndex(), 5);
    EXPECT_EQ(f->ListView1->count(), 0);

    QString titulo;
    operador.espera(QStringLiteral("buscar archivos"), ventanaDe("QFileDialog"), [&](QWidget *w) {
        titulo = w->windowTitle();
        auto *nombre = w->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (!nombre) {
            ADD_FAILURE() << "el diálogo no tiene caja de nombre";
            static_cast<QDialog *>(w)->reject();
            return;
        }
        nombre->setText(ruta);
        QTest::keyClick(nombre, Qt::Key_Return);
    });
    QAction *agregar = f->TbarDoc->findChild<QAction *>(QStringLiteral("TbarDoc1"));
    ASSERT_NE(agregar, nullptr);
    QWidget *botonAgregar = f->TbarDoc->widgetForAction(agregar);
    ASSERT_NE(botonAgregar, nullptr);
    operador.ejecuta([&] { QTest::mouseClick(botonAgregar, Qt::LeftButton); });
    EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'|').toStdString();
    EXPECT_EQ(titulo, QStringLiteral("Buscar Archivos"));
    ASSERT_EQ(f->ListView1->count(), 1);
    EXPECT_EQ(f->ListView1->item(0)->text(), ruta);
    EXPECT_FALSE(f->ListView1->item(0)->icon().isNull());

    operador.espera(QStringLiteral("detalle vacío"), mensajeCon(QStringLiteral("no se han informado datos")),
                    boton(QStringLiteral("Sí")));
    operador.espera(QStringLiteral("totales"), ventanaDe("FrmMvVadozaTotales"), pulsar(Qt::Key_F2));
    operador.ejecuta([&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2); });
    EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'|').toStdString();
    const auto archivos =
        filas(QStringLiteral("SELECT DOCUMENTO FROM V_MV_CpteDoc WHERE TC = 'REC' AND IDCOMPROBANTE = '%1'")
                  .arg(id));
    ASSERT_EQ(archivos.size(), 1);
    EXPECT_EQ(archivos[0][QStringLiteral("DOCUMENTO")].textoNoNulo().trimmed(), ruta);
}

} // namespace
