// An import file as the import window takes it: the file checks of the annex whose tag its
// header carries and, when they pass, the run (the replace as the user would allow it), on a
// body database of the program's own scripts. Each input's writes are taken back, so every
// input meets the same database.
#include "Ambiente.h"
#include "annexes/annex01/ImportacaoAnexo01Despesa.h"
#include "annexes/annex01/ImportacaoAnexo01Receita.h"
#include "annexes/annex14/ImportacaoAnexo14.h"
#include "annexes/annex27/ImportacaoAnexo27.h"
#include "annexes/annex27/ImportacaoPessoalAnterior.h"
#include "annexes/frames/ArquivoImportacao.h"
#include "annexes/registers/ImportacaoAnexo25.h"
#include "annexes/statements/ImportacaoAnexo02.h"
#include "import/ImportaGenerico.h"
#include "platform/Mensagens.h"
#include "shell/Sessao.h"

#include <cstddef>
#include <cstdint>

namespace {

// Made after the set-up, on its body and period, with the windows' boxes.
QList<ImportadorAnexo> Importadores(const Sessao& s)
{
    const FalhaRotina caixaDeErro = [](const QString& contexto, const std::exception& e) {
        MostraErro(contexto, e);
    };
    PerguntasAnexo14 perguntas14;
    perguntas14.mudaParaEmpresa = [] {
        return MsgBox(MsgTipo8, Botoes::SimNao, Icone::Exclamacao,
                      QStringLiteral("Confirmação de Exclusão de Dados")) == Resposta::Sim;
    };
    perguntas14.excluiCadastro = [] {
        return MsgBox(MsgExisteCadastro, Botoes::SimNao, Icone::Critico,
                      QStringLiteral("Confirmação de Exclusão")) == Resposta::Sim;
    };
    perguntas14.erroTipoProcedimento = caixaDeErro;
    perguntas14.erroOrgaoSas = caixaDeErro;
    QList<ImportadorAnexo> l{
        ImportadorAnexo01DespesaDaSessao(
            s,
            [](const QString& texto) {
                return MsgBox(texto, Botoes::SimNao, Icone::Nenhum, TituloPrograma) !=
                       Resposta::Nao;
            },
            caixaDeErro),
        ImportadorAnexo01ReceitaDaSessao(s, [](const QString& texto) { MostraMensagem(texto); }),
        ImportadorAnexo02(s),
        ImportadorAnexo14DaSessao(s, perguntas14),
        ImportadorDoAnexo25(s),
        ImportadorAnexo27DaSessao(s, [](const QString& contexto) { MostraErro(contexto); }),
        ImportadorPessoalAnteriorDaSessao(s)};
    for (int anexo = 1; anexo <= 42; ++anexo)
        if (std::optional<ImportadorAnexo> i = ImportadorGenerico(anexo, s)) l.append(*i);
    return l;
}

// The importer whose tag the header carries; else one chosen by the file's size, whose
// header check then refuses it.
const ImportadorAnexo& Escolhe(const QList<ImportadorAnexo>& importadores, const QString& chave,
                               QByteArrayView conteudo)
{
    const QByteArrayView cabecalho = conteudo.first(qMax<qsizetype>(0, conteudo.indexOf('\n')));
    for (const ImportadorAnexo& i : importadores) {
        if (!i.tag) continue;
        const QString tag =
            CortaColunas(cabecalho, i.tagInicio, i.tagFim - i.tagInicio + 1).trimmed();
        if (i.tagInicial ? tag.toUpper().startsWith(i.tag(chave)) : tag == i.tag(chave)) return i;
    }
    return importadores[qsizetype(conteudo.size()) % importadores.size()];
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho)
{
    static AmbienteFuzz ambiente(false);
    static const QList<ImportadorAnexo> importadores = Importadores(ambiente.sessao());
    const QByteArrayView conteudo(reinterpret_cast<const char*>(dados), qsizetype(tamanho));
    const QString caminho = ambiente.escreve(QStringLiteral("importacao.txt"), dados, tamanho);
    const Sessao& s = ambiente.sessao();
    const ImportadorAnexo& imp = Escolhe(importadores, s.chavePeriodo(), conteudo);
    {
        Transacao desfeita(s.banco);
        try {
            const ArquivoVerificado v = VerificaArquivo(s, caminho, imp);
            if (v.erro.isEmpty())
                Importa(s, imp, caminho,
                        PerguntaSubstituicao(s, imp, v.cabecalho,
                                             [](const QString& texto) { MostraErro(texto); }),
                        {}, [](const QString& texto) {
                            return MsgBox(texto, Botoes::SimNao, Icone::Nenhum, TituloPrograma) ==
                                   Resposta::Sim;
                        });
        } catch (const std::exception&) {
            // the window shows it in a box
        }
    }
    ambiente.apaga(QStringLiteral("."), QStringLiteral("*.LOG"));
    ambiente.esqueceCaixas();
    return 0;
}
