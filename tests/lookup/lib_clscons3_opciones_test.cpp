// The lookup class's list pickers: options, a check list and the lines of a file, chosen in the list
// lookup window without a query.
#include "ventanas_prueba.h"

#include "lookup/geometria_twips.h"
#include "util/controles.h"

#include <QPushButton>

using namespace prueba;
namespace G = GeometriaTwips;

namespace {

// The helpers script the next list window and must be called before the picker, which returns only
// after its window has been answered.
class Selectores : public ConVentanas {
protected:
    // The next window chooses the row with that text (none: OK without a row), or cancels.
    void elegirFila(const QString &texto, QStringList *filasVistas = nullptr)
    {
        // The text is captured by copy because the lambda runs after this method has returned. The
        // list behind filasVistas must still exist when the picker is called.
        alMostrarForma<Lib_FrmCons3>([texto, filasVistas](Lib_FrmCons3 &f) {
            if (filasVistas)
                *filasVistas = primeras(f.ListView1);
            for (int i = 0; i < f.ListView1->topLevelItemCount(); ++i) {
                // The loop does not stop at a match, so among equal texts the last one ends as the
                // current row. Without a match no row is touched and OK is pressed all the same.
                if (f.ListView1->topLevelItem(i)->text(0) == texto) {
                    f.ListView1->setCurrentItem(f.ListView1->topLevelItem(i));
                    f.ListView1->topLevelItem(i)->setSelected(true);
                }
            }
            f.CmdAceptar->click();
        });
    }
    void cancelarVentana()
    {
        alMostrarForma<Lib_FrmCons3>([](Lib_FrmCons3 &f) { f.CmdCancelar->click(); });
    }
};

TEST_F(Selectores, MenuOpcionesListsTheOptionsInOrderAndReturnsTheChosenOne)
{
    Lib_ClsCons3 &c = consulta();
    QStringList filasVistas;
    double ancho = 0;
    bool nuevaOculta = false;
    QString titulo;
    // Everything to be checked is copied out while the window is up, since the form belongs to the
    // picker call and cannot be read after it.
    alMostrarForma<Lib_FrmCons3>([&](Lib_FrmCons3 &f) {
        filasVistas = primeras(f.ListView1);
        ancho = f.Width();
        nuevaOculta = f.CmdNueva->isHidden();
        titulo = f.windowTitle() + u'|' + f.ListView1->headerItem()->text(0);
        // Index 1 is the second option, AB. Z stands before it, so a sorted list would return the
        // wrong option and fail the order check too.
        f.ListView1->setCurrentItem(f.ListView1->topLevelItem(1));
        f.CmdAceptar->click();
    });
    // The title is longer than both options, so it is the title that sets the width here: 30
    // characters by 120 twips make 3600.
    const QString titulo30(30, u'T');
    EXPECT_EQ(c.MenuOpciones(titulo30, {QStringLiteral("Z"), QStringLiteral("AB")}), QStringLiteral("AB"));
    EXPECT_EQ(filasVistas, (QStringList{QStringLiteral("Z"), QStringLiteral("AB")}));
    // The title appears twice, as the window's caption and as the heading of the single column.
    EXPECT_EQ(titulo, titulo30 + u'|' + titulo30);
    EXPECT_TRUE(nuevaOculta);
    EXPECT_EQ(ancho, 3600); // 30 characters of 120 twips

    cancelarVentana();
    EXPECT_EQ(
        c.MenuOpciones(QStringLiteral("SELECCIONE UNA OPCION"), {QStringLiteral("A"), QStringLiteral("BC")}),
        QString());

    // A single option is listed too.
    elegirFila(QStringLiteral("UNICA"), &filasVistas);
    EXPECT_EQ(c.MenuOpciones(QStringLiteral("CONDICION DE VENTA"), {QStringLiteral("UNICA")}),
              QStringLiteral("UNICA"));
    EXPECT_EQ(filasVistas, QStringList{QStringLiteral("UNICA")});

    // Options wider than the screen: the window as wide as the screen.
    alMostrarForma<Lib_FrmCons3>([&](Lib_FrmCons3 &f) {
        ancho = f.Width();
        f.CmdCancelar->click();
    });
    // At 120 twips a character, 200 characters would ask for 24000 twips, so the width has to be
    // cut to the screen's.
    c.MenuOpciones(QStringLiteral("X"), {QString(200, u'o'), QStringLiteral("B")});
    EXPECT_EQ(ancho, Controles::PantallaDe(nullptr).Width);
}

TEST_F(Selectores, CheckOpcionesTakesTheMarksAndReturnsTheCheckedRows)
{
    Lib_ClsCons3 &c = consulta();
    QList<Qt::CheckState> marcas;
    QStringList filasVistas;
    alMostrarForma<Lib_FrmCons3>([&](Lib_FrmCons3 &f) {
        filasVistas = primeras(f.ListView1);
        for (int i = 0; i < f.ListView1->topLevelItemCount(); ++i)
            marcas << f.ListView1->topLevelItem(i)->checkState(0);
        f.CmdAceptar->click();
    });
    // The first character of an option is its mark and is not shown: 1UNO becomes a checked UNO,
    // while 0DOS and xTRES become unchecked rows, so 1 is the mark that checks. The function
    // returns an empty string even after OK; the choice is read from Valores.
    EXPECT_EQ(c.CheckOpciones(QStringLiteral("RUBROS"), nullptr,
                              {QStringLiteral("1UNO"), QStringLiteral("0DOS"), QStringLiteral("xTRES")}),
              QString());
    EXPECT_EQ(filasVistas,
              (QStringList{QStringLiteral("UNO"), QStringLiteral("DOS"), QStringLiteral("TRES")}));
    EXPECT_EQ(marcas, (QList<Qt::CheckState>{Qt::Checked, Qt::Unchecked, Qt::Unchecked}));
    ASSERT_TRUE(c.Valores);
    EXPECT_EQ(*c.Valores, Coleccion{Valor("UNO")});

    cancelarVentana();
    c.CheckOpciones(QStringLiteral("RUBROS"), nullptr, {QStringLiteral("1UNO"), QStringLiteral("1DOS")});
    // After a cancel Valores is null, not the collection with UNO that the first call left.
    EXPECT_EQ(c.Valores, nullptr);
}

TEST_F(Selectores, ConsultaDesdeArchivoListsTheFilesLines)
{
    Lib_ClsCons3 &c = consulta();
    QString falta = programa.filePath(QStringLiteral("no-esta.txt"));
    // The answer to the message box is queued before the call that raises it.
    dialogos->responder(vbOK);
    EXPECT_EQ(c.ConsultaDesdeArchivo(QStringLiteral("ARCHIVO"), falta), QString());
    EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("No existe el archivo ") + falta +
                                            QStringLiteral(" que desea consultar consulta "));
    EXPECT_EQ(dialogos->ultimo().botones, vbOKOnly);
    EXPECT_EQ(dialogos->vistos().size(), 1); // no window

    QString archivo = programa.filePath(QStringLiteral("lineas.txt"));
    {
        QFile f(archivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The file is written as single bytes, with 0xCD for the accented Í, so the expected text
        // also checks the decoding. The blank line stays as a row of its own, while the line end
        // after ULTIMA adds none: four rows in all.
        f.write("PRIMERA\r\nSEGUNDA L\xCD"
                "NEA\r\n\r\nULTIMA\r\n");
    }
    QStringList filasVistas;
    elegirFila(QStringLiteral("ULTIMA"), &filasVistas);
    EXPECT_EQ(c.ConsultaDesdeArchivo(QStringLiteral("ARCHIVO"), archivo), QStringLiteral("ULTIMA"));
    EXPECT_EQ(filasVistas, (QStringList{QStringLiteral("PRIMERA"), QStringLiteral("SEGUNDA LÍNEA"),
                                        QStringLiteral(""), QStringLiteral("ULTIMA")}));

    QString vacio = programa.filePath(QStringLiteral("vacio.txt"));
    {
        // Opening for writing and closing at the end of the block leaves a file of zero bytes,
        // which exists and so does not raise the message above.
        QFile f(vacio);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    elegirFila(QStringLiteral("x"), &filasVistas);
    EXPECT_EQ(c.ConsultaDesdeArchivo(QStringLiteral("ARCHIVO"), vacio), QString());
    // The list still held the four rows of the previous file, so finding it empty shows that the
    // window did open and had nothing to list. OK without a row then returns an empty string.
    EXPECT_TRUE(filasVistas.isEmpty());
}

TEST_F(Selectores, ANarrowPickerSharesTheStripBetweenOkAndCancel)
{
    Lib_ClsCons3 &c = consulta();
    double aceptar = 0, cancelar = 0, izquierdaAceptar = 0, izquierdaCancelar = 0, marco = 0;
    alMostrarForma<Lib_FrmCons3>([&](Lib_FrmCons3 &f) {
        aceptar = G::Width(f.CmdAceptar);
        cancelar = G::Width(f.CmdCancelar);
        izquierdaAceptar = G::Left(f.CmdAceptar);
        izquierdaCancelar = G::Left(f.CmdCancelar);
        marco = G::Width(f.Frame1);
        f.CmdCancelar->click();
    });
    c.MenuOpciones(QStringLiteral("SI O NO"), {QStringLiteral("SI"), QStringLiteral("NO")});
    // The title has seven characters and the options two, so the title decides again: 7 by 120 is
    // 840 twips.
    EXPECT_EQ(marco, 7 * 120);
    // A newly built form supplies the button's normal width for comparison; in the narrow window
    // both buttons must be narrower than that and equal to each other.
    EXPECT_LT(aceptar, G::Width(Lib_FrmCons3().CmdCancelar));
    EXPECT_EQ(cancelar, aceptar);
    EXPECT_EQ(izquierdaAceptar, 100);
    // OK starts 100 twips from the left edge, and Cancel ends 150 twips short of the frame's right
    // edge.
    EXPECT_EQ(izquierdaCancelar, marco - (cancelar + 150));
}

} // namespace
