#include "ImportaGenerico.h"

#include "annexes/frames/ImportaGenericoComum.h"
#include "annexes/registro/AnexosRegistrados.h"

// The person register's layout (ImportaGenericoPessoa.cpp), under the menu's number 42.
ImportadorAnexo ImportadorPessoa();

namespace {

constexpr int NumeroCadastroPessoa = 42;

} // namespace

std::optional<ImportadorAnexo> ImportadorGenerico(int anexo)
{
    if (anexo == NumeroCadastroPessoa) return ImportadorPessoa();
    for (const RegistroAnexos::Importacao& i : AnexosRegistrados().importacoes)
        if (i.numero == anexo) return i.cria();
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
