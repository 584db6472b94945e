// The self-closing message box on the fake clock.
#include "support/dialogos_prueba.h"
#include "support/reloj_prueba.h"
#include "util/msgboxtemporal.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QLabel>
#include <QPushButton>

namespace {

// Copied out of the box while it is on show, so the test can check the values once the call has
// returned. An imagen of -1 means that no picture was visible.
struct Visto {
    QString titulo;
    QString mensaje;
    int imagen = -1;
    bool abierto1999 = false;
    bool cerradoPorTiempo = false;
};

// Uses isVisibleTo and not isVisible, so the answer is also right for a box that was never shown,
// as in PictureByExactStyle.
int imagenVisible(const FrmMsgBox &box)
{
    for (int i = 0; i < box.Image1.size(); ++i)
        if (box.Image1[i]->isVisibleTo(&box))
            return i;
    return -1;
}

// What the box shows, and whether it closes by itself exactly when Espera seconds have passed.
DialogosGuionados::AccionFormulario seguirCuentaAtras(RelojFalso &reloj, Visto &visto, int espera)
{
    // The clock and the record are captured by reference and must outlive the action; espera is
    // copied.
    return [&reloj, &visto, espera](QWidget *w) {
        // The cast is unchecked, so this action may be installed only for calls that show a
        // FrmMsgBox.
        auto *box = static_cast<FrmMsgBox *>(w);
        box->show();
        visto.titulo = box->windowTitle();
        visto.mensaje = box->LblMensaje->text();
        visto.imagen = imagenVisible(*box);
        // One millisecond short of the wait: 2 seconds give 1999 ms, 40 seconds give 39999 ms.
        // Tiempo is then called by hand, so the check does not depend on a real timer firing.
        reloj.avanzar(qint64(espera) * 1000 - 1);
        box->Tiempo();
        visto.abierto1999 = box->isVisible();
        reloj.avanzar(1);
        box->Tiempo();
        // Both conditions are needed: a box closed by its button would be hidden too, but not by
        // time.
        visto.cerradoPorTiempo = !box->isVisible() && box->cerradoPorTiempo();
        return box->result();
    };
}

} // namespace

TEST(MsgBoxTemporal, ClosesByItselfAfterTheWaitEvenAcrossMidnight)
{
    DialogosDePrueba dialogos;
    // The first box uses 2 seconds and ends at 23:59:32. The second waits 40 seconds and ends at
    // 00:00:12 on the next day, where a count of seconds since midnight would have dropped back.
    RelojFalso reloj(QDateTime(QDate(2024, 3, 15), QTime(23, 59, 30)));
    Visto a, b;
    dialogos->alMostrar(seguirCuentaAtras(reloj, a, 2));
    MsgBoxTemporal::AvisoTemporal(QStringLiteral("Pesada registrada"), QStringLiteral("Balanza"), 2);
    // A new action is needed, since the first one writes to a and steps the clock by 2 seconds.
    dialogos->alMostrar(seguirCuentaAtras(reloj, b, 40));
    MsgBoxTemporal::MensajeTemporal(QStringLiteral("No se puede pesar"), vbInformation,
                                    QStringLiteral("Atencion"), 40);

    EXPECT_EQ(dialogos->vistos().size(), 2);
    EXPECT_EQ(dialogos->vistos()[0].nombreFormulario, QStringLiteral("FrmMsgBox"));
    EXPECT_EQ(a.titulo, QStringLiteral("Balanza"));
    EXPECT_EQ(a.mensaje, QStringLiteral("Pesada registrada"));
    // AvisoTemporal is given no style and shows the general picture, 4; vbInformation below
    // selects picture 1.
    EXPECT_EQ(a.imagen, 4);
    EXPECT_TRUE(a.abierto1999);
    EXPECT_TRUE(a.cerradoPorTiempo);
    // The second box is a fresh one with its own texts and picture; its wait runs past midnight.
    EXPECT_EQ(b.titulo, QStringLiteral("Atencion"));
    EXPECT_EQ(b.mensaje, QStringLiteral("No se puede pesar"));
    EXPECT_EQ(b.imagen, 1);
    EXPECT_TRUE(b.abierto1999);
    EXPECT_TRUE(b.cerradoPorTiempo);
}

TEST(MsgBoxTemporal, NoWaitStaysUntilAceptar)
{
    DialogosDePrueba dialogos;
    RelojFalso reloj;
    bool abiertoTrasUnaHora = false;
    QString titulo;
    QString mensaje;
    dialogos->alMostrar([&](QWidget *w) {
        auto *box = static_cast<FrmMsgBox *>(w);
        box->show();
        reloj.avanzar(3600 * 1000);
        // A tick after an hour must leave the box open when the wait is 0; the click that follows
        // is what ends it.
        box->Tiempo();
        abiertoTrasUnaHora = box->isVisible();
        box->CmdAceptar->click();
        titulo = box->windowTitle();
        mensaje = box->LblMensaje->text();
        return box->result();
    });
    MsgBoxTemporal::AvisoTemporal(QStringLiteral("Caja cerrada"), QStringLiteral("Aviso"), 0);
    EXPECT_TRUE(abiertoTrasUnaHora);
    // Read after the click; the expected title and empty message differ from the two strings
    // passed with the wait of 0.
    EXPECT_EQ(titulo, QStringLiteral("ATENCION"));
    EXPECT_EQ(mensaje, QString());
}

TEST(MsgBoxTemporal, PictureByExactStyle)
{
    // The style is matched as a whole number, not by its bits: 68 is 64 + 4, yet it gives the
    // general picture 4 and not picture 1.
    const std::pair<int, int> casos[] = {
        {16, 0}, {64, 1}, {32, 2}, {48, 3}, {0, 4}, {68, 4}, {vbCritical + vbYesNo, 4}};
    for (const auto &[estilo, imagen] : casos)
        EXPECT_EQ(FrmMsgBox::ImagenDeEstilo(estilo), imagen) << estilo;
    FrmMsgBox box;
    EXPECT_EQ(box.CmdAceptar->text(), QStringLiteral("&Aceptar"));
    EXPECT_TRUE(box.CmdAceptar->isDefault());
    EXPECT_EQ(imagenVisible(box), 4);
}

TEST(MsgBoxTemporal, TheGeneralPictureIsNoWarning)
{
    // The general notice also says what went well: it is not the warning's picture nor its colour.
    FrmMsgBox box;
    const QImage general = box.Image1[4]->pixmap().toImage();
    const QImage aviso = box.Image1[3]->pixmap().toImage();
    // A null image has no pixel to sample below.
    ASSERT_FALSE(general.isNull());
    EXPECT_NE(general, aviso);
    // Sampled at a quarter of the width and half of the height; the colour there must have more
    // blue than red.
    const QColor centro = general.pixelColor(general.width() / 4, general.height() / 2);
    EXPECT_GT(centro.blue(), centro.red()) << centro.name().toStdString();
}
