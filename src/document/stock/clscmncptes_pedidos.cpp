// ClsCmnCptes: the requests of a line's lots, serial numbers and positions. Each request takes a new
// lot form, hands it what the line carries, lets the operator (or the form's own accept) settle the
// lists and reads them back; the form goes at the end of the request.

#include "document/servicios/clscmncptes.h"
#include "document/servicios/clscmncptes_interno.h"
#include "document/stock/formularios_lotes.h"
#include "platform/tozijix2.h"
#include "startup/configuracion.h"

#include <memory>

namespace {

// A warehouse code as the forms take it: trimmed, in 4 characters.
QString deposito4(const QString &deposito)
{
    // Only PideSerieLote_Salidas uses this; PidePosicionLote hands its warehouse over as received.
    return ToziJix2::CodigoFormateado(deposito.trimmed(), 4);
}

} // namespace

// A quantity of exactly zero clears both results without opening a form; a negative one still
// opens it. Each stage is a separate step of the trap, and the new lists are written only near the
// end, so the caller's texts stay as they were until then.
void ClsCmnCptes::PideSerieLote(const QString &Articulo, double Cantidad, const QString &SerieAnt,
                                const QString &LoteAnt, QString &SerieNvo, QString &LoteNvo, bool Serie,
                                bool Lote, bool Talle)
{
    if (Cantidad == 0) {
        SerieNvo.clear();
        LoteNvo.clear();
        return;
    }
    ModGlobal::TrampaErrores t = ClsCmnCptesInterno::trampaDeDatos(QStringLiteral("PideSerieLote"));
    std::unique_ptr<FrmCargaLotesySeries> f;
    t.paso([&] { f = FormulariosLotes::crearCargaLotes(); });
    // A failed creation leaves the pointer null. Every later step uses it, so the request ends
    // here with SerieNvo and LoteNvo untouched.
    if (!f)
        return;
    // The form receives all its data before CargaDatos is called in the next step; a new setting
    // belongs in this group.
    t.paso([&] {
        f->setCantidad(Cantidad);
        f->setEsSerie(Serie);
        f->setEsLote(Lote);
        f->setEsTalle(Talle);
        f->setArticulo(Articulo);
        f->setSeriesAnteriores(SerieAnt);
        f->setLotesAnteriores(LoteAnt);
    });
    t.paso([&] {
        f->CargaDatos();
        f->setLblArticulo(Articulo);
    });
    t.paso([&] { f->MostrarModal(); });
    // The lists are read while the form still exists, after the modal window returns and before
    // Unload.
    t.paso([&] {
        SerieNvo = f->Series().trimmed();
        LoteNvo = f->Lotes().trimmed();
    });
    t.paso([&] { f->Unload(); });
}

// Returns false only when the form works without a window and its accept refuses. A true result
// also covers a zero quantity, an abandoned trap and a form that was not created, cases where the
// output lists keep their former values.
bool ClsCmnCptes::PideSerieLote_Salidas(const GrillaFlex &Grilla, const QString &Articulo,
                                        const QString &Descripcion, double &Cantidad,
                                        const QString &SeriesLoteAnt, const QString &CantidadANT,
                                        QString &SeriesLoteNvo, QString &CantidadesNvo, bool Lote, bool Serie,
                                        bool Talle, QString &Deposito, bool MostrarForm)
{
    ModGlobal::TrampaErrores t = ClsCmnCptesInterno::trampaDeDatos(QStringLiteral("PideSerieLote_Salidas"));
    t.paso([&] {
        // The default is written to the caller's own argument, even if the quantity then turns out
        // to be zero. The caller gets it as configured, since only the form's copy goes through
        // deposito4.
        if (Deposito.isEmpty())
            Deposito = ModGlobal::Cfg(QStringLiteral("DepositoDefault"));
    });
    if (t.abandonada() || Cantidad == 0)
        return true;
    std::unique_ptr<FrmCargaLotesySeries> f;
    t.paso([&] { f = FormulariosLotes::crearCargaLotes(); });
    if (!f)
        return true;
    t.paso([&] {
        f->setCantidad(Cantidad);
        f->setArticulo(Articulo);
        f->setEsConsultaDeSerieLote(true);
        f->setEsLote(Lote);
        f->setEsSerie(Serie);
        f->setEsTalle(Talle);
        f->setDeposito(deposito4(Deposito));
        // In this request the lots travel in Lotes and their quantities in Series, the same
        // pairing that CuentaLotesEnGrilla returns and that is read back below.
        f->setLotes(SeriesLoteAnt);
        f->setSeries(CantidadANT);
    });
    // Tells the form what the article's grid rows already name. Rows with lots "|A|" and "|B|" and
    // quantities "|2|" and "|3|" arrive as "|A|B|" and "|2|3|".
    t.paso([&] {
        QString lotes, cantidades;
        CuentaLotesEnGrilla(Grilla, Articulo, lotes, cantidades);
        f->setLotesExistentes(lotes);
        f->setSeriesExistentes(cantidades);
    });
    t.paso([&] {
        f->CargaDatos();
        f->setLblArticulo(Articulo + QStringLiteral(" - ") + Descripcion);
        f->setMostrarForm(MostrarForm);
    });
    // Starts as true because the modal branch never sets it: once the window has been shown, its
    // lists are read back.
    bool aceptado = true;
    t.paso([&] {
        if (MostrarForm)
            f->MostrarModal();
        else
            aceptado = f->CmdAceptar_Click(); // the lists from the grid as CargaDatos filled it, no window
    });
    // After a refusal the caller keeps its quantity and both lists. Otherwise all three are
    // replaced, and Cantidad may come back different from what was asked.
    if (aceptado) {
        t.paso([&] {
            SeriesLoteNvo = f->Lotes();
            CantidadesNvo = f->Series();
            Cantidad = f->Cantidad();
        });
    }
    t.paso([&] { f->Unload(); });
    return aceptado;
}

// Follows the same course as PideSerieLote with positions in place of serial numbers: zero clears
// both results, and a form that cannot be created leaves them alone.
void ClsCmnCptes::PidePosicionLote(const QString &Articulo, const QString &IdUnidad, double Cantidad,
                                   const QString &Deposito, const QString &PosicionAnt,
                                   const QString &LoteAnt, QString &PosicionNVO, QString &LoteNvo,
                                   bool Posicion, bool Lote)
{
    if (Cantidad == 0) {
        PosicionNVO.clear();
        LoteNvo.clear();
        return;
    }
    ModGlobal::TrampaErrores t = ClsCmnCptesInterno::trampaDeDatos(QStringLiteral("PidePosicionLote"));
    std::unique_ptr<FrmLoteyPosicion> f;
    t.paso([&] { f = FormulariosLotes::crearLoteyPosicion(); });
    if (!f)
        return;
    t.paso([&] {
        f->setCantidad1(Cantidad);
        // One earlier list with text is enough to open the form as a consultation; with both empty
        // it is a fresh entry. The test is on the raw text, so a list of blanks counts as present.
        f->setEsConsultaDePosicionLote(!PosicionAnt.isEmpty() || !LoteAnt.isEmpty());
        f->setEsPosicion(Posicion);
        f->setEsLote(Lote);
        f->setIUNIDAD(IdUnidad);
        f->setArticulo(Articulo);
        f->setDeposito(Deposito);
        f->setPosicionesAnteriores(PosicionAnt);
        f->setLotesAnteriores(LoteAnt);
    });
    t.paso([&] {
        f->CargaDatos();
        f->setLblArticulo(Articulo);
    });
    t.paso([&] { f->MostrarModal(); });
    t.paso([&] {
        PosicionNVO = f->Posiciones().trimmed();
        LoteNvo = f->Lotes().trimmed();
    });
    // Unload is called explicitly while the form is alive; the unique_ptr destroys the object only
    // when the method returns.
    t.paso([&] { f->Unload(); });
}
