/*
 * Picks the importer for an annex number: the person register's number is answered first, then the
 * registered imports are searched in order and the first match is built for the session. A number
 * with no match gives an empty optional, and the second function words the refusal shown for it.
 */
#include "ImportaGenerico.h"

#include "annexes/frames/ImportaGenericoComum.h"
#include "annexes/registro/AnexosRegistrados.h"
#include "shell/Sessao.h"

// The person register's layout (ImportaGenericoPessoa.cpp), under the menu's number 42.
ImportadorAnexo ImportadorPessoa(const Sessao& sessao);

namespace {

constexpr int NumeroCadastroPessoa = 42;

} // namespace

std::optional<ImportadorAnexo> ImportadorGenerico(int anexo, const Sessao& sessao)
{
    if (anexo == NumeroCadastroPessoa) return ImportadorPessoa(sessao);
    for (const RegistroAnexos::Importacao& i : AnexosRegistrados().importacoes)
        if (i.numero == anexo) return i.cria(sessao);
    return std::nullopt;
}

QString TextoImportacaoIndisponivel(int anexo)
{
    const QString assunto = anexo == NumeroCadastroPessoa
                                ? QStringLiteral("do Cadastro de Pessoa")
                                : QStringLiteral("do Anexo ") + NumeroAnexo(anexo);
    return QStringLiteral("A importação ") + assunto +
           QStringLiteral(" ainda não está disponível nesta versão do VADU.");
}
