#pragma once

#include "platform/Banco.h"
#include "platform/Mensagens.h"

#include <QString>

// The boxes that the windows show over the store's answers.

// The warning of a gate that refuses: titled "Erro de Abertura", with one OK.
void AvisaAbertura(const QString& texto);

// The gate of the menu over the persons register (ExisteCadastroPessoas): warns with
// TextoSemPessoas (AvisaAbertura) when there is no person, and answers whether the
// window may open.
bool VerificaCadastroPessoas(const Banco& banco);

// The next made-up document number after the prefix
// (PesquisasBanco::ProximoDocumentoPessoa); a failure shows TextoErroProximoDocumento
// with the error box and answers the empty text.
QString ProximoDocumentoPessoa(const Banco& banco, const QString& prefixo);

// Runs a store routine's work; any failure shows the error box with the routine's
// own text and answers false. The work answers whether it wrote.
template <typename F> bool GravaOuMostraErro(const QString& textoErro, F&& trabalho)
{
    try {
        return trabalho();
    } catch (...) {
        MostraErro(textoErro);
        return false;
    }
}
