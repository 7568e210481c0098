/*
 * Supplies the look and the browser behaviour of the pages as two raw string literals. The script
 * takes over the forms for ticks, list changes and finished shopping: it shows a tick or list
 * change at once, stores it in localStorage and posts the stored changes as one JSON list. On the
 * list page an event stream brings new markup, over which the ticks still unsent are laid again.
 * Both texts depend on the markup of the pages: class names, ids, field names and the order of
 * elements have to change together with it.
 */
#include "web/page_assets.h"

namespace pantrykeep::web {

// The buttons of the shopping list carry no class names, so their parts are placed by position:
// first i is the number, b the description, third child the quantity and last i the total. Another
// element in the button would shift them. The hidden rule needs its !important, because the
// entries are display: grid and would otherwise stay visible when the script's filter sets hidden.
// A row's li gets the class ticked or on, from the server or from the script, and the rules strike
// out, fade or mark it from that. The raw literal passes backslashes such as \2713 to the browser
// as CSS escapes.
const std::string_view styleSheet = R"css(
:root { color-scheme: light dark; --accent: #1d5fa8; --line: #8884; --done: #2e7d32; }
* { box-sizing: border-box; }
[hidden] { display: none !important; }
body { margin: 0; font: 18px/1.4 system-ui, sans-serif; }
nav { display: flex; flex-wrap: wrap; gap: 0.25rem; padding: 0.5rem; background: var(--accent); }
nav a { color: #fff; text-decoration: none; padding: 0.5rem 0.75rem; border-radius: 0.4rem; }
nav a:focus, nav a:hover { background: #fff3; }
main { max-width: 48rem; margin: 0 auto; padding: 0.5rem 0.75rem 4rem; }
h1 { font-size: 1.3rem; margin: 0.5rem 0; }
h1 .store { font-weight: normal; }
h2 { font-size: 1rem; margin: 1rem 0 0.25rem; color: var(--accent); }
ul { list-style: none; margin: 0; padding: 0; }
.list li, .entries li, .stores li { border-bottom: 1px solid var(--line); }
button { font: inherit; min-height: 3rem; min-width: 3rem; border-radius: 0.5rem;
  border: 1px solid var(--line); background: Canvas; color: CanvasText; padding: 0 0.75rem; }
.list button { display: grid; grid-template-columns: 2.5rem 1fr auto; grid-template-areas:
  "number desc total" "number qty total"; align-items: center; width: 100%; text-align: left;
  border: 0; background: none; padding: 0.5rem 0.25rem; min-height: 3.5rem; }
.list i { font-style: normal; }
.number, .list i:first-child { grid-area: number; color: #888; font-variant-numeric: tabular-nums; }
.desc, .list b { grid-area: desc; font-weight: 600; overflow-wrap: anywhere; }
.qty, .list i:nth-child(3) { grid-area: qty; font-size: 0.9rem; color: #888; }
.total, .list i:last-child { grid-area: total; font-variant-numeric: tabular-nums;
  text-align: right; }
.ticked b { text-decoration: line-through; font-weight: normal; }
.ticked button { opacity: 0.55; }
.ticked i:first-child::before { content: "\2713 "; color: var(--done); }
.legend { margin: 0.5rem 0 0; text-align: right; font-size: 0.9rem; color: #888; }
.left { font-size: 1.1rem; margin: 0.25rem 0; }
.totals { margin: 1rem 0 1rem auto; border-collapse: collapse; }
.totals th { text-align: right; padding-right: 1rem; font-weight: normal; }
.totals td { text-align: right; font-variant-numeric: tabular-nums; }
.totals tr:last-child { font-weight: 700; }
.done button { width: 100%; background: var(--done); color: #fff; border: 0; }
.waiting, .dropped { border-left: 4px solid #c77c00; padding: 0.25rem 0.75rem; margin: 0.5rem 0; }
.dropped { border-color: #b00020; }
.filter { display: flex; gap: 0.5rem; margin: 0.5rem 0; }
.filter input { flex: 1; font: inherit; min-height: 3rem; padding: 0 0.5rem; }
.entries li { display: grid; grid-template-columns: 2.5rem 1fr auto; grid-template-areas:
  "number desc price" "number row price" "form form form"; padding: 0.5rem 0; gap: 0 0.5rem; }
.entries .row { grid-area: row; font-size: 0.9rem; color: #888; }
.entries .price { grid-area: price; text-align: right; }
.entries form { grid-area: form; display: flex; gap: 0.5rem; justify-content: flex-end;
  align-items: center; }
.entries input { width: 4.5rem; min-height: 3rem; font: inherit; }
.entries li.on .desc::after { content: " \2022 on the list"; color: var(--done);
  font-weight: normal; font-size: 0.9rem; }
.stores a { display: grid; grid-template-columns: 2rem 1fr auto; grid-template-areas:
  "number desc total" "number qty total"; padding: 0.75rem 0.25rem; color: inherit;
  text-decoration: none; min-height: 3.5rem; }
.prices { width: 100%; border-collapse: collapse; font-variant-numeric: tabular-nums; }
.prices th, .prices td { padding: 0.4rem 0.3rem; border-bottom: 1px solid var(--line);
  text-align: right; }
.prices tbody th, .prices thead th:first-child { text-align: left; }
.prices .lowest { font-weight: 700; color: var(--done); }
#status:empty { display: none; }
#status { position: fixed; bottom: 0; left: 0; right: 0; margin: 0; padding: 0.75rem;
  background: #333; color: #fff; text-align: center; }
body.offline nav { background: #666; }
@media (min-width: 40rem) { body { font-size: 17px; } }
)css";

// A change is stamped with Date.now() plus clockOffset: if the server says 10000 when the phone
// says 9400, the offset is 600. One post runs at a time, guarded by sending. An answer that is ok
// or 400 removes what was sent, but only where the time also matches, so a newer change to the
// same item made meanwhile stays queued. Other answers and network errors keep the list, which is
// tried again every five seconds. A button's value ends in " 1" or " 0", the state a tap asks for,
// and itemOf puts the store and a space back in front.
const std::string_view pageScript = R"js('use strict';
(() => {
  const pendingName = 'pantrykeep.pending';
  let clockOffset = 0;
  let online = true;
  let sending = false;

  const loadPending = () => {
    try {
      return JSON.parse(localStorage.getItem(pendingName)) || [];
    } catch (e) {
      return [];
    }
  };
  const savePending = (list) => localStorage.setItem(pendingName, JSON.stringify(list));
  const sameChange = (a, b) => a.kind === b.kind && a.item === b.item && a.store === b.store;

  const showState = () => {
    const waiting = loadPending().length;
    const status = document.getElementById('status');
    if (!online) {
      status.textContent = 'Offline: ' + waiting + ' change' + (waiting === 1 ? '' : 's') +
        ' wait here and go to the server when it can be reached.';
    } else {
      status.textContent = waiting ? 'Sending ' + waiting + '\u2026' : '';
    }
    document.body.classList.toggle('offline', !online);
  };

  const heard = (answer) => {
    online = true;
    if (answer && typeof answer.now === 'number') clockOffset = answer.now - Date.now();
  };

  // For one item only its latest change is kept, stamped in the server's time.
  const queueChange = (change) => {
    change.time = Date.now() + clockOffset;
    const list = loadPending().filter((c) => !sameChange(c, change));
    list.push(change);
    savePending(list);
    sendPending();
  };

  const sendPending = async () => {
    const list = loadPending();
    if (sending || list.length === 0) return showState();
    sending = true;
    try {
      const response = await fetch('/api/changes', {
        method: 'POST',
        headers: {'Content-Type': 'application/json'},
        body: JSON.stringify(list),
      });
      if (response.ok || response.status === 400) {
        heard(response.ok ? await response.json() : null);
        savePending(loadPending().filter((c) => !list.some((s) => sameChange(s, c) &&
          s.time === c.time)));
        if (list.some((c) => c.kind !== 'tick') && !document.getElementById('live')) {
          location.reload();
        }
      } else {
        online = false;
      }
    } catch (e) {
      online = false;
    }
    sending = false;
    showState();
  };

  // A list button's value is its item in the form's store and the tick a tap asks for.
  const tickButtons = (root) => root.querySelectorAll('button[name="t"]');
  const tickOf = (button) => button.value.slice(0, button.value.lastIndexOf(' '));
  const itemOf = (button) => button.form.elements.store.value + ' ' + tickOf(button);
  const showTick = (button, ticked) => {
    button.closest('li').classList.toggle('ticked', ticked);
    button.setAttribute('aria-pressed', String(ticked));
    button.value = tickOf(button) + (ticked ? ' 0' : ' 1');
  };

  const markTick = (root, item, ticked) => {
    for (const button of tickButtons(root)) {
      if (itemOf(button) === item) showTick(button, ticked);
    }
  };

  const applyPending = (root) => {
    for (const button of tickButtons(root)) {
      showTick(button, button.closest('li').classList.contains('ticked'));
    }
    for (const change of loadPending()) {
      if (change.kind === 'tick') markTick(root, change.item, change.on);
    }
  };

  document.addEventListener('submit', (event) => {
    const form = event.target;
    const action = new URL(form.action, location.href).pathname;
    const fields = form.elements;
    // elements.item is the collection's own method, so the field is looked up by name.
    const item = fields.namedItem('item') && fields.namedItem('item').value;
    if (action === '/tick') {
      const button = event.submitter;
      if (!button || button.name !== 't') return;
      const on = button.value.endsWith(' 1');
      markTick(document, itemOf(button), on);
      queueChange({kind: 'tick', item: itemOf(button), on});
    } else if (action === '/list') {
      const on = fields.on.value === '1';
      const quantity = fields.quantity ? Number(fields.quantity.value) || 1 : 1;
      form.closest('li').classList.toggle('on', on);
      queueChange({kind: 'list', item, on, quantity});
    } else if (action === '/done') {
      queueChange({kind: 'done', store: fields.store.value});
    } else {
      return;
    }
    event.preventDefault();
  });

  const filter = document.getElementById('filter');
  if (filter) {
    filter.addEventListener('input', () => {
      const wanted = filter.value.toLowerCase();
      for (const entry of document.querySelectorAll('#entries li')) {
        entry.hidden = !entry.dataset.name.toLowerCase().includes(wanted);
      }
    });
  }

  // The server sends the list part whenever it changes; after a lost
  // connection the browser asks again every two seconds.
  const live = document.getElementById('live');
  const follow = () => {
    const source = new EventSource('/api/events?store=' + live.dataset.store + '&since=' +
      live.dataset.version);
    source.onopen = () => {
      online = true;
      sendPending();
    };
    source.onmessage = (event) => {
      const answer = JSON.parse(event.data);
      heard(answer);
      live.dataset.version = answer.version;
      live.innerHTML = answer.html;
      applyPending(live);
      showState();
    };
    source.onerror = () => {
      online = false;
      showState();
      if (source.readyState === EventSource.CLOSED) setTimeout(follow, 2000);
    };
  };

  window.addEventListener('online', sendPending);
  setInterval(() => loadPending().length && sendPending(), 5000);
  if (live) {
    applyPending(live);
    follow();
  } else {
    sendPending();
  }
})();
)js";

}  // namespace pantrykeep::web
