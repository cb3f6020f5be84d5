#!/usr/bin/env python3
"""Opens a page in headless Chromium over the DevTools protocol (on a pipe,
so no port and no web socket) in a window of 1400x900 and reports what a
reader of the page gets: every image with its load state, natural size and
place on the screen, the cards (each with its links to further pictures
and whether each of them loads) and the list of links at the top where the
window shows them, where a click on each link of that list leads, what a
click on the first picture opens, the page's text, and everything logged
to the browser's console. Optionally saves a screenshot of the whole page.

    gallery_browser.py PAGE.html REPORT.json [SCREENSHOT.png]

The page itself runs no script; the checks are made from outside it."""
import base64
import fcntl
import json
import os
import select
import shutil
import subprocess
import sys
import tempfile
import time


def find_chromium():
    for name in (os.environ.get("CHROMIUM"), "chromium", "chromium-browser", "google-chrome"):
        if name and shutil.which(name):
            return shutil.which(name)
    sys.exit("gallery_browser: no chromium on PATH (set CHROMIUM)")


class Browser:
    def __init__(self):
        self.profile = tempfile.mkdtemp(prefix="tintmill-chromium-")
        # Above the descriptors the child is given, so moving them there
        # cannot clobber one another.
        def high(fd):
            moved = fcntl.fcntl(fd, fcntl.F_DUPFD_CLOEXEC, 10)
            os.close(fd)
            return moved
        to_browser_r, self.to_browser = map(high, os.pipe())
        self.from_browser, from_browser_w = map(high, os.pipe())
        args = [find_chromium(), "--headless", "--remote-debugging-pipe", "--disable-gpu",
                "--disable-quic", "--no-first-run", "--disable-background-networking",
                "--disable-component-update", "--disable-sync", "--hide-scrollbars",
                "--user-data-dir=" + self.profile]
        if os.geteuid() == 0:
            args.append("--no-sandbox")  # Chromium refuses to start as root without it
        # The protocol pipe is fd 3 (to the browser) and fd 4 (from it).
        def fds():
            os.dup2(to_browser_r, 3)
            os.dup2(from_browser_w, 4)
        self.proc = subprocess.Popen(args + ["about:blank"], preexec_fn=fds, close_fds=False,
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(to_browser_r)
        os.close(from_browser_w)
        self.buffer = b""
        self.next_id = 0
        self.events = []

    def send(self, method, params=None, session=None):
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params or {}}
        if session:
            message["sessionId"] = session
        os.write(self.to_browser, json.dumps(message).encode() + b"\0")
        return self.wait_for(lambda m: m.get("id") == self.next_id, method)

    def read_message(self, deadline):
        while b"\0" not in self.buffer:
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([self.from_browser], [], [], left)[0]:
                raise TimeoutError("no answer from chromium")
            chunk = os.read(self.from_browser, 65536)
            if not chunk:
                raise EOFError("chromium closed its pipe")
            self.buffer += chunk
        raw, self.buffer = self.buffer.split(b"\0", 1)
        return json.loads(raw)

    def wait_for(self, matches, what, seconds=30):
        deadline = time.monotonic() + seconds
        for message in list(self.events):
            if matches(message):
                self.events.remove(message)
                return message
        while True:
            message = self.read_message(deadline)
            if matches(message):
                if "error" in message:
                    raise RuntimeError(f"{what}: {message['error']}")
                return message
            self.events.append(message)

    def close(self):
        try:
            self.send("Browser.close")
        except Exception:
            pass
        try:
            self.proc.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.proc.kill()
        shutil.rmtree(self.profile, ignore_errors=True)


WIDTH, HEIGHT = 1400, 900

REPORT_JS = """(() => {
  const box = e => { const r = e.getBoundingClientRect();
    return {top: r.top, left: r.left, bottom: r.bottom, right: r.right, width: r.width, height: r.height}; };
  const link = e => { const a = e.closest('a'); return a ? a.getAttribute('href') : null; };
  return JSON.stringify({
    viewport: {width: innerWidth, height: innerHeight},
    images: Array.from(document.images).map(i => ({
      src: i.getAttribute('src'), complete: i.complete,
      naturalWidth: i.naturalWidth, naturalHeight: i.naturalHeight, box: box(i), link: link(i)})),
    cards: Array.from(document.querySelectorAll('main > section')).map(c => ({
      id: c.id, heading: c.querySelector('h2').innerText, box: box(c),
      images: Array.from(c.querySelectorAll('img')).map(i => i.getAttribute('src')),
      pages: Array.from(c.querySelectorAll('a.page')).map(a => ({
        href: a.getAttribute('href'), text: a.innerText, box: box(a)}))})),
    nav: document.querySelector('nav') && box(document.querySelector('nav')),
    links: Array.from(document.querySelectorAll('nav a')).map(a => ({
      href: a.getAttribute('href'), text: a.innerText, title: a.title, box: box(a)})),
    text: document.body.innerText,
    scripts: document.scripts.length,
  });
})()"""

# Where the window stands after a click: the fragment of its address, how
# far it is scrolled, and the top of the element the fragment names.
LANDING_JS = """JSON.stringify({
  hash: location.hash, scrollY: scrollY,
  top: location.hash && document.getElementById(location.hash.slice(1)) ?
       document.getElementById(location.hash.slice(1)).getBoundingClientRect().top : null})"""


# Loads the picture behind each link to a further page and reports its size (0 when it does not load).
PAGES_JS = """Promise.all(Array.from(document.querySelectorAll('a.page')).map(a => new Promise(done => {
  const i = new Image();
  i.onload = () => done({href: a.getAttribute('href'), naturalWidth: i.naturalWidth, naturalHeight: i.naturalHeight});
  i.onerror = () => done({href: a.getAttribute('href'), naturalWidth: 0, naturalHeight: 0});
  i.src = a.href;
}))).then(r => JSON.stringify(r))"""


def evaluate(browser, session, expression, wait=False):
    result = browser.send("Runtime.evaluate", {"expression": expression, "returnByValue": True, "awaitPromise": wait},
                          session=session)
    return result["result"]["result"]["value"]


def click(browser, session, x, y):
    for kind in ("mousePressed", "mouseReleased"):
        browser.send("Input.dispatchMouseEvent", {"type": kind, "x": x, "y": y, "button": "left", "clickCount": 1},
                     session=session)


def follow_links(browser, session, links):
    """Clicks each link of the list, from the top of the page, and reports where it lands."""
    landings = []
    for i, link in enumerate(links):
        evaluate(browser, session, "scrollTo(0, 0)")
        b = json.loads(evaluate(browser, session,
                                "JSON.stringify(document.querySelectorAll('nav a')[%d].getBoundingClientRect())" % i))
        click(browser, session, b["left"] + b["width"] / 2, b["top"] + b["height"] / 2)
        time.sleep(0.05)
        landing = json.loads(evaluate(browser, session, LANDING_JS))
        landing["href"] = link["href"]
        landings.append(landing)
    evaluate(browser, session, "location.hash = ''; scrollTo(0, 0)")
    return landings


def open_first_picture(browser, session, image):
    """Clicks the first picture and reports the page it opens."""
    b = image["box"]
    click(browser, session, b["left"] + b["width"] / 2, b["top"] + b["height"] / 2)
    browser.wait_for(lambda m: m.get("method") == "Page.loadEventFired", "the picture's load")
    return json.loads(evaluate(browser, session, """JSON.stringify({href: location.href,
        naturalWidth: document.images.length ? document.images[0].naturalWidth : 0,
        naturalHeight: document.images.length ? document.images[0].naturalHeight : 0})"""))


def main():
    page, report_path = sys.argv[1], sys.argv[2]
    screenshot = sys.argv[3] if len(sys.argv) > 3 else None
    browser = Browser()
    try:
        target = browser.send("Target.createTarget", {"url": "about:blank"})["result"]["targetId"]
        session = browser.send("Target.attachToTarget", {"targetId": target, "flatten": True})["result"]["sessionId"]
        for domain in ("Page", "Runtime", "Log"):
            browser.send(domain + ".enable", session=session)
        browser.send("Emulation.setDeviceMetricsOverride",
                     {"width": WIDTH, "height": HEIGHT, "deviceScaleFactor": 1, "mobile": False}, session=session)
        browser.send("Page.navigate", {"url": "file://" + os.path.abspath(page)}, session=session)
        browser.wait_for(lambda m: m.get("method") == "Page.loadEventFired", "load")
        time.sleep(0.3)  # messages logged during the load arrive after its event
        report = json.loads(evaluate(browser, session, REPORT_JS))
        report["page_pictures"] = json.loads(evaluate(browser, session, PAGES_JS, wait=True))
        # Drain what is already there, then keep every console and log entry.
        try:
            browser.wait_for(lambda m: False, "drain", seconds=0.5)
        except TimeoutError:
            pass
        console = []
        for event in browser.events:
            method = event.get("method")
            params = event.get("params", {})
            if method == "Runtime.consoleAPICalled":
                console.append({"level": params.get("type"),
                                "text": " ".join(str(a.get("value", a.get("description", "")))
                                                 for a in params.get("args", []))})
            elif method == "Runtime.exceptionThrown":
                console.append({"level": "exception", "text": json.dumps(params.get("exceptionDetails"))})
            elif method == "Log.entryAdded":
                entry = params.get("entry", {})
                console.append({"level": entry.get("level"), "text": entry.get("text"),
                                "url": entry.get("url")})
        report["console"] = console
        if screenshot:
            shot = browser.send("Page.captureScreenshot", {"format": "png", "captureBeyondViewport": True},
                                session=session)
            with open(screenshot, "wb") as f:
                f.write(base64.b64decode(shot["result"]["data"]))
        report["landings"] = follow_links(browser, session, report["links"])
        if report["images"]:
            report["picture_click"] = open_first_picture(browser, session, report["images"][0])
        with open(report_path, "w") as f:
            json.dump(report, f, indent=1)
    finally:
        browser.close()


if __name__ == "__main__":
    main()
