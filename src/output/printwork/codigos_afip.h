#pragma once
// The tax agency's codes of a document that the print work's QR code carries: the voucher type of a
// document type and letter, and the identity-document type of the customer. Both are routines of the
// electronic-invoicing layer (ModFacturacionElectronica), reached here through CodigosAFIP, which the
// program installs; with none installed the basic table answers (CodigosAFIPBasicos), and once hooks
// are required that is an error naming the hook "PrintWork::codigosAFIP".
//
//   bool credito = false;
//   std::int16_t tipo = PrintWork::CodigoTipoCpteAFIP("FC", "B", credito);   // 6
//   std::int16_t doc = PrintWork::CodigoTipoDocAFIP("3");                    // 96 (DNI)

#include <cstdint>
#include <memory>
#include <QString>

namespace PrintWork {

class CodigosAFIP {
public:
    virtual ~CodigosAFIP() = default;
    // The voucher type code of a document type (trimmed) and letter; the credit-invoice flag is
    // passed by reference, as the electronic-invoicing layer takes it.
    virtual std::int16_t CodigoTipoCpteAFIP(const QString &tc, const QString &Letra,
                                            bool &FacturaCredito) const = 0;
    // The tax agency's code of the system's identity-document type code.
    virtual std::int16_t CodigoTipoDocAFIP(const QString &TipoDocumento) const = 0;
};

// The least the print work needs: FC, ND and NC of letters A (1 to 3), B (6 to 8) and C (11 to 13),
// any case, 200 more for a credit invoice, 0 for any other type; the document codes "1" CUIT 80,
// "2" CUIL 86, "3" DNI 96, "4" LE 89 and "80" 80, 99 for any other.
class CodigosAFIPBasicos : public CodigosAFIP {
public:
    std::int16_t CodigoTipoCpteAFIP(const QString &tc, const QString &Letra,
                                    bool &FacturaCredito) const override;
    std::int16_t CodigoTipoDocAFIP(const QString &TipoDocumento) const override;
};

// Installs the program's codes (null: none) and returns the ones installed before.
std::shared_ptr<const CodigosAFIP> fijarCodigosAFIP(std::shared_ptr<const CodigosAFIP> codigos);

// By the installed codes (the basic table while none is installed and hooks are not required).
std::int16_t CodigoTipoCpteAFIP(const QString &tc, const QString &Letra, bool &FacturaCredito);
std::int16_t CodigoTipoDocAFIP(const QString &TipoDocumento);

} // namespace PrintWork
