/*
 * Builds the entries of the check registry and runs them in order over a session. CriticaGeral and
 * CriticaDoAnexo fill in an entry, ComPergunta alters one, and ExecutaCriticas decides which
 * entries take part and turns a thrown std::exception into an error box plus either a problem row
 * or the end of the run. The checks of a run share one ContextoCritica, so their rows land in the
 * same list.
 */
#include "Criticas.h"

#include "platform/Banco.h"
#include "platform/Erro.h"
#include "shell/Sessao.h"

namespace {

QString titulo(const DefinicaoCritica& d)
{
    if (!d.titulos.isEmpty()) return d.titulos.first();
    return d.nome;
}

} // namespace

QString DefinicaoCritica::tituloLinhaMovimento() const
{
    return tituloMovimento.isEmpty() ? titulo(*this) : tituloMovimento;
}

DefinicaoCritica CriticaGeral(const char* nome, RotinaCritica rotina, QString textoErro)
{
    DefinicaoCritica d;
    d.nome = QString::fromLatin1(nome);
    d.quando = Quando::Sempre;
    d.rotina = std::move(rotina);
    d.textoErro = std::move(textoErro);
    // Read from d.textoErro because the parameter has already been moved from.
    d.erroEncerra = d.textoErro.isEmpty();
    return d;
}

DefinicaoCritica CriticaDoAnexo(int numero, QStringList titulos, FormaMovimento movimento,
                                RotinaCritica rotina, QString textoErro)
{
    DefinicaoCritica d;
    // Padded to two digits: 6 gives "Critica06", 42 gives "Critica42".
    d.nome = QStringLiteral("Critica%1").arg(numero, 2, 10, QLatin1Char('0'));
    d.anexo = numero;
    d.titulos = std::move(titulos);
    d.movimento = movimento;
    d.rotina = std::move(rotina);
    d.textoErro = textoErro.isEmpty() ? QStringLiteral("Erro ao Criticar Anexo %1").arg(numero)
                                      : std::move(textoErro);
    return d;
}

DefinicaoCritica ComPergunta(DefinicaoCritica d, const QString& pergunta)
{
    d.movimento = FormaMovimento::Pergunta;
    d.perguntaMovimento = pergunta;
    return d;
}

namespace {

bool informaMovimento(const DefinicaoCritica& critica, ListaProblemas& problemas,
                      const DialogoCriticas& dialogo)
{
    if (critica.movimento == FormaMovimento::Nenhuma) return false;
    // Only a yes to the question leaves without a row; the Linha form falls through to the
    // insertion.
    if (critica.movimento == FormaMovimento::Pergunta &&
        dialogo.prossegue(critica.perguntaMovimento + QLatin1Char('\r') + PerguntaProsseguir))
        return false;
    problemas.InsereProblema(critica.tituloLinhaMovimento(), critica.problemaMovimento,
                             critica.solucaoMovimento);
    return true;
}

} // namespace

bool InformaMovimentoAusente(const DefinicaoCritica& critica, ContextoCritica& contexto)
{
    return informaMovimento(critica, contexto.problemas, contexto.dialogo);
}

ResultadoCriticas ExecutaCriticas(const Sessao& sessao, ListaProblemas& problemas,
                                  const std::function<bool()>& conexao,
                                  const QVector<DefinicaoCritica>& registro,
                                  const DialogoCriticas& dialogo)
{
    ResultadoCriticas r;
    ContextoCritica c{sessao.banco, sessao, problemas, dialogo};
    for (const DefinicaoCritica& d : registro) {
        // A continue in these cases drops the entry without a row; break only leaves the switch.
        // An empty conexao counts as no answer.
        switch (d.quando) {
        case Quando::Sempre:
            break;
        case Quando::AnexoDevido:
            if (!sessao.anexoDevido(d.anexo)) continue;
            break;
        case Quando::ComInternet:
            if (!conexao || !conexao()) continue;
            break;
        }
        // Tested after the switch, so an annex that is not due gets no row about its absent check.
        if (!d.disponivel()) {
            problemas.InsereProblema(titulo(d), ProblemaCriticaAusente, SolucaoCriticaAusente);
            continue;
        }
        // Noted before the call, so a check that throws is listed too.
        r.executadas << d.nome;
        try {
            d.rotina(c);
        } catch (const std::exception& e) {
            // Returns without a problem row for this failure; rows added earlier stay in the list.
            if (d.erroEncerra) {
                dialogo.falha(TextoErroGeracao, e);
                r.encerrada = true;
                return r;
            }
            dialogo.falha(d.textoErro, e);
            const auto* erro = dynamic_cast<const Erro*>(&e);
            problemas.InsereProblema(
                titulo(d),
                ProblemaCriticaComErro +
                    (erro ? erro->descricao() : QString::fromLocal8Bit(e.what())),
                SolucaoCriticaComErro);
            ++r.criticasComErro;
        }
    }
    return r;
}
