/*
 * Shows the boxes for the store's refusals and failures, then hands the outcome back as a plain
 * return value.
 */
#include "CaixasArmazem.h"

#include "store/Pesquisas.h"
#include "store/VerificaCadastros.h"

void AvisaAbertura(const QString& texto)
{
    MsgBox(texto, Botoes::Ok, Icone::Exclamacao, QStringLiteral("Erro de Abertura"));
}

bool VerificaCadastroPessoas(const Banco& banco)
{
    const bool temPessoa = ExisteCadastroPessoas(banco);
    // The box is shown before returning, so a caller need not warn again.
    if (!temPessoa) AvisaAbertura(TextoSemPessoas);
    return temPessoa;
}

QString ProximoDocumentoPessoa(const Banco& banco, const QString& prefixo)
{
    try {
        return PesquisasBanco::ProximoDocumentoPessoa(banco, prefixo);
    } catch (const std::exception&) {
        MostraErro(TextoErroProximoDocumento);
        return QString();
    }
}
